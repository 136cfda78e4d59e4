#pragma once

#include "shot.h"

// A ball far too light for its calibre in a strong wind, so
// that the integration runs away after the muzzle (1302 ft/s, then 3.3e120).
inline Shot wildShot()
{
    Shot shot;
    shot.setCaliber(0.75);
    shot.mWeight = 1;
    shot.mMuzzleVelocity = 1300;
    shot.mCrossWind = 50;
    return shot;
}
