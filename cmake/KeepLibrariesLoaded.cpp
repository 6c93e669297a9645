// For programs under the leak checker: once the graphics driver is unloaded, what its globals hold looks leaked.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}
