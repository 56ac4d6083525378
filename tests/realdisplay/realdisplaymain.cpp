#include "platform/safeapplication.h"
#include "tests/common/scriptedprompt.h"
#include "tests/realdisplay/realdisplay.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// Each test's own time limit, well inside the one ctest gives the whole executable: a test that hangs
// (a key the program never takes, a dialog that never closes) is named, the X server stopped, and the
// process ended.
constexpr auto kTestLimit = std::chrono::seconds(60);

class TimeLimit : public testing::EmptyTestEventListener {
public:
    TimeLimit() : watch_([this] { Watch(); }) {}
    ~TimeLimit() override {
        {
            std::lock_guard lock(mutex_);
            ended_ = true;
        }
        wake_.notify_all();
        watch_.join();
    }

    void OnTestStart(const testing::TestInfo& test) override {
        std::lock_guard lock(mutex_);
        name_ = std::string(test.test_suite_name()) + "." + test.name();
        deadline_ = std::chrono::steady_clock::now() + kTestLimit;
        armed_ = true;
    }
    void OnTestEnd(const testing::TestInfo&) override {
        std::lock_guard lock(mutex_);
        armed_ = false;
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        while (!ended_) {
            if (armed_ && std::chrono::steady_clock::now() > deadline_) {
                std::fprintf(stderr, "%s: over its time limit of %lld s\n", name_.c_str(),
                             static_cast<long long>(kTestLimit.count()));
                std::fflush(stderr);
                RealDisplay::Stop();
                _exit(1);
            }
            wake_.wait_for(lock, std::chrono::milliseconds(200));
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::string name_;
    std::chrono::steady_clock::time_point deadline_;
    bool armed_ = false;
    bool ended_ = false;
    std::thread watch_;
};

} // namespace

// The tests on a real display run with the program's own application object on an X server of their own
// (tests/realdisplay/realdisplay.h), the scripted prompt service installed so that no test blocks on a box.
// Their input goes through that server only: the program's press guard learns the server's clock from it.
int main(int argc, char** argv) {
    RealDisplay::Start();
    int result = 0;
    {
        SafeApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        InstallScriptedPrompt();
        testing::UnitTest::GetInstance()->listeners().Append(new TimeLimit);
        result = RUN_ALL_TESTS();
    }
    // The program's connection ends before its server does.
    RealDisplay::Stop();
    return result;
}
