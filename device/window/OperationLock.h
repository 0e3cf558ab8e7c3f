#pragma once

namespace device {

// Detection and the status read stop user input to the page shown when they
// start, and to MAIN_DONE, for as long as they run.
class ActivePageLock {
public:
    ActivePageLock();
    ~ActivePageLock();
    ActivePageLock(const ActivePageLock &) = delete;
    ActivePageLock &operator=(const ActivePageLock &) = delete;

private:
    int page_ = 0;
};

} // namespace device
