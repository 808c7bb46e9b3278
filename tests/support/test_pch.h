#pragma once
// The precompiled header of the test programs: the program's Qt headers, GoogleTest and the
// platform headers that the shared fixture includes. The fixture itself stays out: each test
// program compiles its fixtures folder into it.
#include "../../cmake/pch.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/shell.h"
