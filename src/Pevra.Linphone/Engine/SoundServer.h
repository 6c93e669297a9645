#pragma once

#include "Pevra.Linphone/ICallEngine.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/thread-mainloop.h>

#include <atomic>
#include <cstdint>
#include <string>

namespace Pevra {

/// The desktop's sound server, as the calls' sound reaches it: one connection, made again whenever the server has gone
/// and come back, and what it has to offer now. Nothing that the server does, or fails to do, ends the program: a
/// stream that cannot be had is silence.
class SoundServer
{
public:
    explicit SoundServer(ICallEngineListener& listener);
    ~SoundServer();

    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    /// Holds the server's lock, under which alone its connection and streams may be used.
    class Lock
    {
    public:
        explicit Lock(const SoundServer& server) : _loop(server._loop) { pa_threaded_mainloop_lock(_loop); }
        ~Lock() { pa_threaded_mainloop_unlock(_loop); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* _loop;
    };

    /// Under the lock: the connection, when it is ready for streams, else null.
    pa_context* Ready() const;
    /// Counts every change of the connection and of the server's devices: a stream that failed is worth trying again
    /// once it has moved.
    std::uint64_t Generation() const { return _generation; }

    /// From any thread.
    void Log(const std::string& line) const { _listener.OnLog("Sound server: " + line); }

    SoundAvailability Microphone() const { return _microphone; }
    SoundAvailability Speaker() const { return _speaker; }

private:
    void _connect();
    void _onState();
    void _onChange();
    void _onServerInfo(const pa_server_info* info);
    void _retryLater();
    void _log(const char* what) const;

    ICallEngineListener& _listener;
    pa_threaded_mainloop* const _loop;
    pa_context* _context = nullptr;
    bool _isStopping = false;
    bool _wasReady = false;
    bool _wasMissed = false;
    std::atomic<std::uint64_t> _generation = 0;
    std::atomic<SoundAvailability> _microphone = SoundAvailability::NoServer;
    std::atomic<SoundAvailability> _speaker = SoundAvailability::NoServer;
};

} // namespace Pevra
