#pragma once

#include "BalloonPlacement_p.h"
#include "TBalloonHint.h"

#include "pelquin/platform/DrawnThenHidden_p.h"

#include <QString>
#include <QVariantAnimation>

#include <memory>

namespace pelquin {

// What a TBalloonHint holds, behind its d-pointer.
struct TBalloonHintPrivate
{
    int delay = 500;
    int hideAfter = -1;
    TBalloonHint::BalloonHintStyle style = TBalloonHint::bhsBalloon;
    QString title;         // the text last shown
    bool asBalloon = true; // last drawn as a balloon rather than a plain rectangle
    bool fadingOut = false;
    qreal opacity = 0;            // how much shows, from 0 while it starts fading in to 1
    BalloonPlacement placement{}; // where it was last placed
    QVariantAnimation fade;
    std::unique_ptr<DrawnThenHidden> hiding; // once faded out, until the last frame is taken
};

// What \p balloon holds: what it showed last, and how, for the kit's tests.
inline const TBalloonHintPrivate &BalloonData(const TBalloonHint &balloon)
{
    return *balloon.d;
}

} // namespace pelquin
