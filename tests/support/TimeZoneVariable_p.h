#pragma once

// Has the C library read TZ and the system's zone again.
void ReadTimeZoneAgain();
