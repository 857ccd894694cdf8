/*
 * Checks the conversion between calendar fields and a moment, a floating-point count of days from
 * 30 December 1899 with the time of day as the fraction. Known pairs fix the scale in both
 * directions, a sweep over every day from year 1 to 9999 checks that nothing is lost on the way,
 * and the last test covers rounding at midnight.
 */
#include "pelquin/core/Moment.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <chrono>

using pelquin::DateTimeFields;
using pelquin::DecodeMoment;
using pelquin::EncodeMoment;

namespace {

struct KnownMoment
{
    const char *what;
    DateTimeFields fields;
    pelquin::Moment moment;
    friend void PrintTo(const KnownMoment &row, std::ostream *out) { *out << row.what; }
};

class KnownMomentRow : public testing::TestWithParam<KnownMoment>
{
};

TEST_P(KnownMomentRow, encodesAndDecodesAsDaysSinceTheZeroMoment)
{
    EXPECT_DOUBLE_EQ(EncodeMoment(GetParam().fields), GetParam().moment);
    EXPECT_EQ(DecodeMoment(GetParam().moment), GetParam().fields);
}

// Before the zero moment the fraction still counts forward from the start of its day: -1.25 is day
// -1, 29 December, plus a quarter day, so six in the morning and not six in the evening of the
// 28th.
INSTANTIATE_TEST_SUITE_P(
    Dates, KnownMomentRow,
    testing::Values(KnownMoment{"the zero moment", {1899, 12, 30, 0, 0, 0, 0}, 0.0},
                    KnownMoment{"noon is half a day", {1899, 12, 30, 12, 0, 0, 0}, 0.5},
                    KnownMoment{"a quarter day into the third", {1900, 1, 1, 6, 0, 0, 0}, 2.25},
                    KnownMoment{"a leap century's first day", {2000, 1, 1, 0, 0, 0, 0}, 36526.0},
                    KnownMoment{"before the zero moment the time still runs forward",
                                {1899, 12, 29, 6, 0, 0, 0},
                                -1.25},
                    KnownMoment{"the first day of the range", {1, 1, 1, 0, 0, 0, 0}, -693593.0},
                    KnownMoment{
                        "the last day of the range", {9999, 12, 31, 0, 0, 0, 0}, 2958465.0}),
    support::RowNamed());

TEST(Moment, roundTripsEveryDayOfTheRange)
{
    using namespace std::chrono;
    int checked = 0;
    for (sys_days d = sys_days{year{1} / January / 1}; d <= sys_days{year{9999} / December / 31};
         d += days{1}) {
        // Days before 1970 have a negative count, and % keeps the sign in C++, so a whole day is
        // added and the remainder taken again. Day -1 gives -7919, then 86392081, which is
        // 23:59:52.081.
        const year_month_day date{d};
        // A different time of day on each day exercises every part of the fraction.
        const int ms =
            static_cast<int>((d.time_since_epoch().count() * 7919LL) % 86'400'000 + 86'400'000) %
            86'400'000;
        const DateTimeFields fields{static_cast<int>(date.year()),
                                    static_cast<int>(unsigned(date.month())),
                                    static_cast<int>(unsigned(date.day())),
                                    ms / 3'600'000,
                                    ms / 60'000 % 60,
                                    ms / 1000 % 60,
                                    ms % 1000};
        const DateTimeFields decoded = DecodeMoment(EncodeMoment(fields));
        if (decoded != fields) {
            ADD_FAILURE() << "round trip failed on " << fields.year << '-' << fields.month << '-'
                          << fields.day << " at ms " << ms;
            // One failing day is enough; going on could print millions of them.
            break;
        }
        ++checked;
    }
    // Proves the loop covered the whole range: from -693593 to 2958465, both included.
    EXPECT_EQ(checked, 3'652'059);
}

TEST(Moment, roundsToTheMillisecondAndCarriesIntoTheNextDay)
{
    const pelquin::Moment newYearsEve = EncodeMoment({2008, 12, 31, 0, 0, 0, 0});

    const DateTimeFields lastMillisecond = DecodeMoment(newYearsEve + 86'399'999.0 / 86'400'000);
    EXPECT_EQ(lastMillisecond, (DateTimeFields{2008, 12, 31, 23, 59, 59, 999}));
    EXPECT_EQ(pelquin::MillisecondsOfDay(lastMillisecond), 86'399'999);

    // 1e-10 of a day is about 9 microseconds, far below half a millisecond, so the time rounds up
    // to midnight and the date must move on with it, here into a new year.
    const DateTimeFields almostMidnight = DecodeMoment(newYearsEve + 1.0 - 1e-10);
    EXPECT_EQ(almostMidnight, (DateTimeFields{2009, 1, 1, 0, 0, 0, 0}));

    // The same carry on the negative side: day -1 with a fraction just short of 1 becomes the zero
    // moment.
    EXPECT_EQ(DecodeMoment(-1.0 - (1.0 - 1e-10)), (DateTimeFields{1899, 12, 30, 0, 0, 0, 0}));
}

} // namespace
