#pragma once

namespace engine {

// Maps the share of a tween's time that has passed to the share of its way; 0 gives 0 and 1 gives 1.
using Easing = double (*)(double);

namespace easing {

double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double inQuint(double t);
double outQuint(double t);
double inOutSine(double t);
double inBack(double t);
double outBack(double t);
double outBounce(double t);
double outElastic(double t);

}  // namespace easing
}  // namespace engine
