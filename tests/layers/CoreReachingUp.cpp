// Compiled with the core's include path alone by a test that expects the second include to fail.
#include "core/Moment.h"
#include "components/RunHandler.h"
