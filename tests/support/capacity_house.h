// The capacity house for benchmarks: a project of as many logs as the log
// table holds, in the program's project, shown as start-up shows a house.
#pragma once

namespace kelmira::test_support {

// On a screen already started: the menu panel, the kernel, view control and
// cursor at their start values; the capacity project built and its logs
// generated (aborts when they do not fill the log table); the output settings
// at their defaults; the house drawing in standard view 8, fitted twice.
void SetUpCapacityHouse();

}  // namespace kelmira::test_support
