#pragma once

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

// Runs `act` on a thread of its own once `made` holds (30 s at the most) and `afterMs` more have passed:
// a step of the switch's that must follow the user's input while the program waits on a request that
// blocks it, and with it the program's timers. Joined when it goes out of scope, or by Join().
class AfterMade {
public:
    AfterMade(std::function<bool()> made, int afterMs, std::function<void()> act)
        : thread_([made = std::move(made), afterMs, act = std::move(act)] {
              for (int waited = 0; waited < 30000 && !made(); waited += 5) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
              std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
              act();
          }) {}
    ~AfterMade() { Join(); }
    AfterMade(const AfterMade&) = delete;
    AfterMade& operator=(const AfterMade&) = delete;

    void Join() {
        if (thread_.joinable()) {
            thread_.join();
        }
    }

private:
    std::thread thread_;
};
