// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// This process's memory as the kernel counts it, for the benchmarks' memory lines.
#include <fstream>
#include <string>

// Resident ("VmRSS") and peak ("VmHWM") memory of this process in kilobytes, from /proc/self/status.
inline long StatusKb(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::stol(line.substr(key.size() + 1));
    return 0;
}

// Starts a new peak: the kernel sets the peak back to the memory in use now.
inline void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
