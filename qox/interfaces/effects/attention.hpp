#pragma once

#include "qox/qox.hpp"

// The standard reactions of one object: attention pops and the wrong and accepted answers. Each stores the object's
// rest state where it has none, cancels the tweens tagged with the object (so a new call interrupts a running one,
// whose callback then never runs), runs its legs, sets the object back to rest and calls `callback`.
namespace qox {

void effect_scale_1(Object object, Callback callback = {});  // Grows to 2 and bounces back.
void effect_scale_2(Object object, Callback callback = {});  // Shrinks to 0.5 and bounces back.
void shake(Object object, Callback callback = {});           // Sideways: a wrong answer, a refused tap.
void shake2(Object object, Callback callback = {});          // Up and down: a right or accepted answer.
void shake3(Object object, Callback callback = {});          // Grows and rocks.
void shakeRotation(Object object, Callback callback = {});   // Sideways with a rock.

}  // namespace qox
