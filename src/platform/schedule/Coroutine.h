#pragma once
// Timed routines as C++20 coroutines:
//
//   engine::Coroutine Blink() {
//       co_await engine::WaitForSeconds(0.5f);
//       co_await engine::NextFrame();
//       co_await engine::WaitUntil([this] { return ready; });
//   }
//   StartCoroutine(Blink());
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

class Coroutine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, NextFrame, Predicate };
        Wait wait = Wait::None;
        double resumeAtTime = 0;  // scaled time
        bool realtime = false;
        std::function<bool()> predicate;

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&&) = delete;
    Coroutine(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }

    // The scheduler takes over the frame.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Coroutine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Resumes in the first frame in which this many seconds of scaled time have passed.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// The same on unscaled time.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept {
        h.promise().wait = Coroutine::promise_type::Wait::NextFrame;
    }
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase in which the predicate holds (checked from the next frame on).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) {
        h.promise().wait = Coroutine::promise_type::Wait::Predicate;
        h.promise().predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
