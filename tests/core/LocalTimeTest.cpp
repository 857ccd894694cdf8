#include "pelquin/core/Clock.h"
#include "support/RowName.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;

system_clock::time_point Utc(year_month_day date, milliseconds timeOfDay)
{
    return sys_days{date} + timeOfDay;
}

struct LocalReading
{
    const char *what;
    system_clock::time_point instant;
    pelquin::DateTimeFields local;
    friend void PrintTo(const LocalReading &row, std::ostream *out) { *out << row.what; }
};

class LocalMomentInBerlin : public testing::TestWithParam<LocalReading>
{
protected:
    void SetUp() override
    {
        if (!berlin.Holds())
            GTEST_SKIP() << "this C library takes no zone with its own daylight-saving rules "
                            "from TZ";
    }
    ScopedTimeZone berlin{"Europe/Berlin"};
};

TEST_P(LocalMomentInBerlin, followsTheZoneAcrossDaylightSavingChanges)
{
    EXPECT_EQ(pelquin::DecodeMoment(pelquin::LocalMoment(GetParam().instant)), GetParam().local);
}

INSTANTIATE_TEST_SUITE_P(
    Instants, LocalMomentInBerlin,
    testing::Values(
        LocalReading{
            "summer is two hours ahead", Utc(2026y / 7 / 1, 10h), {2026, 7, 1, 12, 0, 0, 0}},
        LocalReading{
            "winter is one hour ahead", Utc(2026y / 12 / 15, 10h), {2026, 12, 15, 11, 0, 0, 0}},
        // The autumn change: one UTC second apart, the wall clock falls back almost an hour.
        LocalReading{"the last moment of summer time",
                     Utc(2026y / 10 / 25, 59min + 59s + 500ms),
                     {2026, 10, 25, 2, 59, 59, 500}},
        LocalReading{"a second later the clock falls back",
                     Utc(2026y / 10 / 25, 1h + 500ms),
                     {2026, 10, 25, 2, 0, 0, 500}},
        // The spring change: the wall clock skips from two to three.
        LocalReading{"the last moment of winter time",
                     Utc(2027y / 3 / 28, 59min + 59s + 999ms),
                     {2027, 3, 28, 1, 59, 59, 999}},
        LocalReading{"a millisecond later the clock skips an hour",
                     Utc(2027y / 3 / 28, 1h),
                     {2027, 3, 28, 3, 0, 0, 0}},
        LocalReading{"before 1970 the milliseconds still count forward",
                     Utc(1969y / 12 / 31, 23h + 59min + 59s + 250ms),
                     {1970, 1, 1, 0, 59, 59, 250}}),
    support::RowNamed());

// The zone is read at each reading: a zone changed while the program runs shows in the next one.
// Only the variable changes here; nothing tells the C library to look again. The zones are fixed
// offsets, which every C library takes from TZ.
TEST(LocalMoment, seesTheZoneChangeWhileRunning)
{
    ScopedTimeZone restore("CET-1");
    ASSERT_TRUE(restore.Holds());
    const system_clock::time_point instant = Utc(2026y / 12 / 15, 10h);
    ASSERT_EQ(pelquin::DecodeMoment(pelquin::LocalMoment(instant)).hour, 11);
    SetTimeZoneVariable("JST-9");
    EXPECT_EQ(pelquin::DecodeMoment(pelquin::LocalMoment(instant)).hour, 19);
    SetTimeZoneVariable("EST+5");
    EXPECT_EQ(pelquin::DecodeMoment(pelquin::LocalMoment(instant)).hour, 5);
}

} // namespace
