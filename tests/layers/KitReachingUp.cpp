// Compiled with the kit's include path alone by a test that expects the second include to fail.
#include "components/RunHandler.h"
#include "app/uEntryLines.h"
