#version 440

layout(location = 0) in vec2 texCoord;
layout(location = 1) in float shade;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Parameters {
    mat4 qt_Matrix;
    vec4 shadeColor;
    float qt_Opacity;
};

layout(binding = 1) uniform sampler2D picture;

void main()
{
    fragColor = vec4(mix(texture(picture, texCoord).rgb, shadeColor.rgb, shade), 1.0) * qt_Opacity;
}
