#version 440

layout(location = 0) in vec4 qt_VertexPosition;
layout(location = 1) in vec2 qt_VertexTexCoord;
layout(location = 2) in float vertexShade;

layout(location = 0) out vec2 texCoord;
layout(location = 1) out float shade;

layout(std140, binding = 0) uniform Parameters {
    mat4 qt_Matrix;
    vec4 shadeColor;
    float qt_Opacity;
};

void main()
{
    texCoord = qt_VertexTexCoord;
    shade = vertexShade;
    gl_Position = qt_Matrix * qt_VertexPosition;
}
