#pragma once

#include <string>

// What the audio trace says besides its points: the keys' help when it
// starts and the note on a missing sound device, which the trace's tests
// compare with or take off what the plane says.
inline const std::string kTraceHelp =
    "音で聞く：左右の矢印キーで0.1ずつ、Shiftと一緒で1ずつ移動、HomeとEndで左右の端へ、"
    "上下の矢印キーで曲線を切り替え、Hで曲線全体を左から右へ再生、"
    "PとShift+Pで頂点や交点などの点へ移動、Escapeで終わります。";
inline const std::string kNoSound = "音を出せません。";
