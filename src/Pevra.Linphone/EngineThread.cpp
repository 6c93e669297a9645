#include "EngineThread.h"

#include <dlfcn.h>
#include <malloc.h>
#include <pthread.h>

#include <filesystem>

namespace Pevra {

namespace {

std::filesystem::path ModuleFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib/pevra";
}

// The library and its 120 or so dependencies resolve most of their symbols among themselves. Looked up there first,
// and not first through every library of the program, they load in half the time. The address sanitizer must see
// every allocation, and refuses that order.
#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr int OwnSymbolsFirst = 0;
#else
constexpr int OwnSymbolsFirst = RTLD_DEEPBIND;
#endif

/// The module stays loaded for the rest of the run.
auto* LoadEngineFactory()
{
    void* module = dlopen((ModuleFolder() / "call-engine.so").c_str(), RTLD_LAZY | RTLD_LOCAL | OwnSymbolsFirst);
    void* factory = module ? dlsym(module, "PevraCreateCallEngine") : nullptr;
    if (!factory)
        throw std::runtime_error(dlerror());
    return reinterpret_cast<decltype(&PevraCreateCallEngine)>(factory);
}

CallEngineSettings WithCodecs(CallEngineSettings settings)
{
    settings.CodecFolder = ModuleFolder() / "codecs";
    return settings;
}

} // namespace

EngineThread::EngineThread(ICallEngineListener& listener, FailureHandler onFailure)
    : _listener(listener), _onFailure(std::move(onFailure))
{}

EngineThread::~EngineThread()
{
    Post([](EngineThread& self) { self._isStopping = true; });
    _thread.join();
}

void EngineThread::Post(Work work)
{
    const std::scoped_lock lock(_mutex);
    _queue.push_back(std::move(work));
    _wakeUp.notify_one();
}

void EngineThread::Configure(CallEngineSettings settings)
{
    _stop();
    _settings = WithCodecs(std::move(settings));
}

void EngineThread::Renew(CallEngineSettings settings)
{
    settings = WithCodecs(std::move(settings));
    if (_engine && settings == _settings)
        _engine->HangupAll();
    else
        Configure(std::move(settings));
    Engine();
}

ICallEngine& EngineThread::Engine()
{
    if (!_engine)
        _engine.reset(LoadEngineFactory()(_settings, _listener));
    return *_engine;
}

void EngineThread::_stop()
{
    _engine.reset();
    // What its media threads freed, the allocator would otherwise keep for good.
    malloc_trim(0);
}

void EngineThread::_run()
{
    pthread_setname_np(pthread_self(), "call engine");
    std::optional<std::chrono::milliseconds> nextPass;
    while (!_isStopping) {
        std::unique_lock lock(_mutex);
        const auto hasWork = [this] { return !_queue.empty(); };
        if (nextPass)
            _wakeUp.wait_for(lock, *nextPass, hasWork);
        else
            _wakeUp.wait(lock, hasWork);
        const auto batch = std::exchange(_queue, {});
        lock.unlock();

        for (const auto& work : batch)
            _guarded([&] { work(*this); });
        _guarded([&] { nextPass = _engine ? _engine->Pump() : std::nullopt; });
    }
    _engine.reset();
}

void EngineThread::_guarded(const std::function<void()>& step) const
{
    try {
        step();
    } catch (const std::exception& error) {
        _onFailure(error);
    }
}

} // namespace Pevra
