#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <vector>

// Times of one action over the runs of a benchmark, in milliseconds; the machine is shared,
// so both the median and the best run can be reported.
struct Times {
    std::vector<double> ms;
    void Add(const std::function<void()>& action) {
        QElapsedTimer timer;
        timer.start();
        action();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    double Median() {
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }
    double Best() { return *std::min_element(ms.begin(), ms.end()); }
};
