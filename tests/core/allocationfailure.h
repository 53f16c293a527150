#pragma once

#include <thread>
#include <vector>

// Makes the next allocation that the program's operator new asks of malloc fail, once, on
// whichever thread asks first but the spared ones (the test's own threads). The executable must
// link test_allocation_failure, which routes malloc calls here (--wrap=malloc).
void failNextAllocationOffThreads(std::vector<std::thread::id> spared);
