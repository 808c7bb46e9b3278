#pragma once
// Makes the system calls that some drives refuse fail here as they fail there, for the life of
// the object, so that the program's fallbacks are tried on any machine.
#include "platform/disk_files.h"

class RefusingCalls {
public:
    explicit RefusingCalls(const vb::RefusedCalls &calls) { vb::SetRefusedCalls(calls); }
    ~RefusingCalls() { vb::SetRefusedCalls({}); }
    RefusingCalls(const RefusingCalls &) = delete;
    RefusingCalls &operator=(const RefusingCalls &) = delete;
};
