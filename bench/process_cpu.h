#pragma once
// CPU seconds of every thread of the process so far: beside a benchmark's
// wall time it shows how much of the machine a run got (other load) and what
// its threads cost beyond one.
#include <sys/resource.h>

inline double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
