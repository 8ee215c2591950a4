/*
 * Moves properties of objects over time, one frame per step. `add` turns the options into a Job
 * with a Track for each property asked for, and `step` hands the running jobs to `advance`, which
 * takes them through delay, start, iterations and end. `apply` writes the values for one moment.
 * Callbacks may start or cancel tweens meanwhile, so a job that ends is only marked during the
 * loop and erased after it.
 */
#include "engine/time/tweener.hpp"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

using Property = Tweener::Property;

std::uint64_t lastId = 0;
// Summed frame times can fall just short of a whole; without this slack a tween could end a frame
// late.
constexpr Millis kSlack{1e-6};

double read(Object target, Property property) {
  switch (property) {
    case Property::X: return target.x();
    case Property::Y: return target.y();
    case Property::XScale: return target.xScale();
    case Property::YScale: return target.yScale();
    case Property::Rotation: return target.rotation();
    case Property::Alpha: return target.alpha();
    case Property::Width: return target.width();
    case Property::Height: return target.height();
    case Property::AnchorX: return target.anchor().x;
    case Property::AnchorY: return target.anchor().y;
    case Property::Count: break;
  }
  return 0;
}

// Size and anchor are set in pairs, so the other half is read back from the target: a width and a
// height track in one tween both take effect.
void write(Object target, Property property, double value) {
  switch (property) {
    case Property::X: return target.setX(value);
    case Property::Y: return target.setY(value);
    case Property::XScale: return target.setXScale(value);
    case Property::YScale: return target.setYScale(value);
    case Property::Rotation: return target.setRotation(value);
    case Property::Alpha: return target.setAlpha(value);
    case Property::Width: return target.setSize(value, target.height());
    case Property::Height: return target.setSize(target.width(), value);
    case Property::AnchorX: return target.setAnchor(value, target.anchor().y);
    case Property::AnchorY: return target.setAnchor(target.anchor().x, value);
    case Property::Count: break;
  }
}

// The values that the options ask for, in the order of the properties.
std::vector<std::pair<Property, double>> destinations(const TweenOptions& options) {
  // The place in this array is cast to a Property, so its order must match the enum. `position`
  // beats `x` and `y`, and `scale` beats `xScale` and `yScale`.
  const std::optional<double> wanted[] = {options.position ? options.position->x : options.x,
                                          options.position ? options.position->y : options.y,
                                          options.scale.has_value() ? options.scale : options.xScale,
                                          options.scale.has_value() ? options.scale : options.yScale,
                                          options.rotation,
                                          options.alpha,
                                          options.width,
                                          options.height,
                                          options.anchorX,
                                          options.anchorY};
  std::vector<std::pair<Property, double>> found;
  for (std::size_t index = 0; index < std::size(wanted); ++index) {
    if (wanted[index]) found.emplace_back(static_cast<Property>(index), *wanted[index]);
  }
  return found;
}

}  // namespace

Tween Tweener::add(Object target, TweenOptions options, bool isBackwards) {
  if (!target) return {};
  // Elapsed starts at minus the delay: with 200 ms it climbs from -200 to 0, where the tween
  // starts. Iterations below 1 mean forever.
  auto job =
      std::make_unique<Job>(Job{.id = ++lastId,
                                .target = target,
                                .tag = options.tag,
                                .iterationsLeft = options.iterations < 1 ? kForever : options.iterations,
                                .elapsed = -options.delay,
                                .time = std::max(options.time, Millis{}),
                                .easing = options.transition ? options.transition : easing::linear,
                                .isBackwards = isBackwards,
                                .continuesOnTarget = completing_ && completing_ == target && !options.isLegOfChain,
                                .onStart = std::move(options.onStart),
                                .onRepeat = std::move(options.onRepeat),
                                .onComplete = std::move(options.onComplete),
                                .onUpdate = std::move(options.onUpdate)});
  // Only the callbacks were moved out above, so the values are still there to read. A `to` gets
  // its real start value later, in `advance`.
  for (const auto& [property, value] : destinations(options)) {
    Track& track = job->tracks[job->trackCount++];
    track = {property, value, value};
    if (!isBackwards) continue;
    // Jumps there at once, and goes back to where it was.
    track.to = read(target, property);
    write(target, property, value);
  }
  jobs_.push_back(std::move(job));
  return Tween(jobs_.back()->id);
}

// The binary search needs rising ids: `add` appends with a growing counter, and the sweep in
// `step` keeps the order.
Tweener::Job* Tweener::find(std::uint64_t id) {
  const auto place = std::lower_bound(jobs_.begin(), jobs_.end(), id,
                                      [](const auto& job, std::uint64_t wanted) { return job->id < wanted; });
  return place != jobs_.end() && (*place)->id == id ? place->get() : nullptr;
}

void Tweener::step() {
  // Tweens started during this step begin with the next; a Job keeps its place in memory while the list grows.
  const std::size_t count = jobs_.size();
  for (std::size_t index = 0; index < count; ++index) {
    Job& job = *jobs_[index];
    if (job.isLive() && !job.isPaused) advance(job);
  }
  std::erase_if(jobs_, [](const auto& job) { return !job->isLive(); });
}

void Tweener::advance(Job& job) {
  job.elapsed += kFrameTime;
  if (!job.hasStarted) {
    if (job.elapsed < -kSlack) return;
    job.hasStarted = true;
    call(job.onStart);
    // `onStart` may have cancelled the tween or removed its target. It may also have moved the
    // target, which counts, since the start values are read below.
    if (!job.isLive()) return;
    if (!job.isBackwards) {
      for (std::size_t index = 0; index < job.trackCount; ++index) {
        job.tracks[index].from = read(job.target, job.tracks[index].property);
      }
    }
  }
  if (job.elapsed < job.time - kSlack) {
    apply(job, job.elapsed / job.time);
    return;
  }
  if (job.iterationsLeft == 1) {
    apply(job, 1);
    if (!job.isLive()) return;  // Its own update removed the target, or cancelled it: it ends silently.
    // Marked as over before `onComplete` runs, so the tween's own handle already reads as finished
    // there.
    job.isOver = true;
    // While the callback runs, `add` compares new targets with this one to spot a tween that
    // continues on the same target.
    const Object outer = std::exchange(completing_, job.target);
    call(job.onComplete);
    completing_ = outer;
    return;
  }
  // Each iteration starts again from the start values.
  if (job.iterationsLeft != kForever) --job.iterationsLeft;
  // Time past the end carries over: at 510 of 500 ms the next iteration starts at 10, a share of
  // 0.02. A time of zero cannot be divided by, so such a tween spends one frame per iteration, at
  // share 0 until the last.
  job.elapsed = job.time > Millis{} ? std::max(job.elapsed - job.time, Millis{}) : Millis{};
  apply(job, job.time > Millis{} ? job.elapsed / job.time : 0);
  if (job.isLive()) call(job.onRepeat);
}

// `onUpdate` comes last, so it finds the target already moved. It may also end the job, so
// `advance` checks `isLive` before it calls anything more.
void Tweener::apply(Job& job, double progress) {
  const double eased = job.easing(progress);
  for (std::size_t index = 0; index < job.trackCount; ++index) {
    const Track& track = job.tracks[index];
    write(job.target, track.property, mix(track.from, track.to, eased));
  }
  if (job.onUpdate) job.onUpdate(eased);
}

int Tweener::count() const {
  return static_cast<int>(std::count_if(jobs_.begin(), jobs_.end(), [](const auto& job) { return job->isLive(); }));
}

}  // namespace engine
