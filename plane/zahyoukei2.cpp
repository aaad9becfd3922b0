/*
 * Creates and destroys the curve buffers here, where CurveBuffers is a complete type, as
 * unique_ptr's deleter requires.
 */
#include "plane/zahyoukei2.h"

#include "plane/curve_buffers.h"

TZahyoukei2::TZahyoukei2(TWinControl* parent)
    : TImage(parent), curveBuffers_(std::make_unique<curves::CurveBuffers>()) {}

TZahyoukei2::TZahyoukei2(TOffScreen offScreen)
    : TImage(offScreen), curveBuffers_(std::make_unique<curves::CurveBuffers>()) {}

TZahyoukei2::~TZahyoukei2() = default;
