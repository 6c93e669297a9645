#include <QGuiApplication>

#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);
    const int status = RUN_ALL_TESTS();
#if __has_feature(address_sanitizer)
    // Now, while the graphics driver is loaded: once it is unloaded, what its globals hold looks leaked.
    __lsan_do_leak_check();
#endif
    return status;
}
