/*
 * Routes the library's log messages to the listener, which travels as the user data of callbacks
 * on the process-wide logging service and must stay valid until the destructor has removed them.
 */
#include "LibraryLog.h"

#include <bctoolbox/logging.h>

namespace Pevra {

namespace {

void Forward(LinphoneLoggingService* service, const char*, LinphoneLogLevel, const char* message)
{
    // Media threads log too, and the service's "current callbacks" may by now be another thread's, or none.
    const auto* callbacks = linphone_logging_service_get_current_callbacks(service);
    if (callbacks && message)
        static_cast<ICallEngineListener*>(linphone_logging_service_cbs_get_user_data(callbacks))->OnLog(message);
}

} // namespace

LibraryLog::LibraryLog(bool isEnabled, ICallEngineListener& listener)
    : _callbacks(linphone_factory_create_logging_service_cbs(linphone_factory_get()),
                 linphone_logging_service_cbs_unref)
{
    auto* service = linphone_logging_service_get();
    bctbx_set_log_handler([](const char*, BctbxLogLevel, const char*, va_list) {});
    // With logging off the callbacks are still added, so a fatal message can still reach the
    // listener.
    linphone_logging_service_set_log_level(service, isEnabled ? LinphoneLogLevelMessage : LinphoneLogLevelFatal);
    // Set before the callbacks are added, because Forward uses the listener without checking it
    // for null.
    linphone_logging_service_cbs_set_user_data(_callbacks.get(), &listener);
    linphone_logging_service_cbs_set_log_message_written(_callbacks.get(), Forward);
    linphone_logging_service_add_callbacks(service, _callbacks.get());
}

LibraryLog::~LibraryLog()
{
    linphone_logging_service_remove_callbacks(linphone_logging_service_get(), _callbacks.get());
}

} // namespace Pevra
