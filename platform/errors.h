#pragma once

// The errors live in the core; this path stays for code that includes it.
#include "platform/core/errors.h"
