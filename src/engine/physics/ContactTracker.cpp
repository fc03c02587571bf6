/*
 * Decides which colliders may meet, records who touches whom, and tells their components when a
 * touch begins, lasts or ends. During the solver's step, ShouldCollide filters pairs and PreSolve
 * records solid touches in found_. Report then adds touches at rest and trigger overlaps, makes
 * found_ the new touches_, and compares it with the previous step's to choose between enter, stay
 * and exit. Pairs are ordered by entity id, and a touch is stored as its first collider sees it.
 * Touching reads the same touches_ that the listeners were told from.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/content/Codec.h"
#include "engine/content/Content.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

const PhysicsMaterial& MaterialOf(const Collider& collider, const Body* body) {
  static const PhysicsMaterial plain;
  // The collider's own material comes first, then its body's, then the defaults.
  return collider.material ? *collider.material : body && body->material ? *body->material : plain;
}

/// `normal` and `velocity` are those of the visitor, seen from the ground.
bool LetsThrough(const Collider& ground, Vec2 normal, Vec2 velocity) {
  constexpr float leastUpward = 0.2f, risingSpeed = 1;
  // With the normal (0, 1), a visitor falling at (0, -5) gives -5 and lands, while one rising at
  // (0, 5) gives 5 and passes.
  return ground.oneWay && (normal.y < leastUpward || glm::dot(velocity, normal) > risingSpeed);
}

/// Whether a visitor has only grazed an upright seam between two pieces of one polygon, on which a box would snag.
/// `normal` points out of the piece.
bool IsOnSeam(b2Fixture* piece, const b2WorldManifold& manifold, int pointCount, Vec2 normal) {
  constexpr float graze = 0.05f, upright = 0.9f;
  const b2Body& body = *piece->GetBody();
  // Only sides that face along the body's own x axis count as upright, so floors are never
  // dropped.
  if (piece->GetType() != b2Shape::e_polygon || std::abs(body.GetLocalVector(ToNative(normal)).x) < upright)
    return false;
  const Vec2 middle = FromNative(body.GetWorldPoint(static_cast<b2PolygonShape*>(piece->GetShape())->m_centroid));
  for (int i = 0; i < pointCount; ++i) {
    const Vec2 point = FromNative(manifold.points[i]), along = Perpendicular(normal);
    // Probes just outside the side, shifted towards the piece's middle. For a unit square with its
    // corner at the origin, touched at (1, 0.98) with normal (1, 0), that is (1.05, 0.93). If a
    // sibling piece covers it, the side is an inner one.
    const b2Vec2 beside = ToNative(point + (normal + along * Sign(glm::dot(middle - point, along))) * graze);
    bool covered = false;
    ForEachFixtureIn(*body.GetWorld(), {beside, beside}, [&](b2Fixture* other) {
      covered |= other != piece && &ColliderOf(other) == &ColliderOf(piece) && other->TestPoint(beside);
    });
    // One point that is uncovered or deeper than the graze makes the whole contact real.
    if (!covered || manifold.separations[i] < -graze) return false;
  }
  return true;
}

bool IsMoving(const b2Body& body) { return body.GetType() != b2_staticBody && body.IsAwake() && body.IsEnabled(); }

}  // namespace

ContactTracker::ContactTracker() {
  const Node* layers = Content::ReadYaml("layers.yaml");
  Reader reader;
  const Node* meets = layers && reader.ExpectKeys(*layers, {"names", "meets"}) ? layers->Find("meets") : nullptr;
  // Without the file or its table, the matrix stays as it was initialized.
  if (!meets || !reader.ExpectMap(*meets)) return;
  for (const Node& row : meets->items) {
    const std::optional<int> layer = Content::FindLayer(row.key);
    const LayerMask others = reader.As<LayerMask>(row);
    if (!layer) reader.Error(row, "there is no layer '{}'", row.key);
    for (int other = 0; layer && other < layerCount; ++other) {
      // Rows only ever add, so it is enough for one of two layers to name the other.
      if (others.Has(other)) SetLayersMeet(*layer, other, true);
    }
  }
}

void ContactTracker::SetLayersMeet(int a, int b, bool meet) {
  // Both directions are written, since FindOverlaps uses a single row as the mask of all that a
  // layer meets.
  for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
    LayerMask& mask = matrix_.at(row);
    mask = meet ? mask | LayerMask::Of({column}) : mask & ~LayerMask::Of({column});
  }
}

void ContactTracker::SetIgnored(const Collider& a, const Collider& b, bool ignored) {
  // Pairs whose colliders are gone are dropped on the way, so the set doesn't fill up with them.
  std::erase_if(ignored_, [&](const Pair& pair) { return !pair.first || !pair.second || pair == PairOf(a, b); });
  if (ignored) ignored_.insert(PairOf(a, b));
}

ContactTracker::Pair ContactTracker::PairOf(const Collider& a, const Collider& b) {
  // Ids 7 and 3 give (3, 7) whichever way round they come, so a pair has one key.
  const EntityId first = std::min(a.entityId(), b.entityId()), second = std::max(a.entityId(), b.entityId());
  return {Ref<Collider>::FromId(first), Ref<Collider>::FromId(second)};
}

bool ContactTracker::MayMeet(const Collider& a, const Collider& b) const {
  // Colliders of one body never meet, and neither do two without a body, as both have null here.
  return a.body_ != b.body_ && LayersMeet(a.object().layer(), b.object().layer()) && !ignored_.contains(PairOf(a, b));
}

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Triggers get no contact from the solver; FindOverlaps looks for them instead.
  return !a->IsSensor() && !b->IsSensor() && MayMeet(ColliderOf(a), ColliderOf(b));
}

void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
  const Collider& a = ColliderOf(contact->GetFixtureA());
  const Collider& b = ColliderOf(contact->GetFixtureB());
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  const Vec2 normal = FromNative(manifold.normal);
  const int pointCount = contact->GetManifold()->pointCount;
  // The manifold's normal points from a to b, so it is flipped to point out of b's piece. A
  // collider with a single fixture has no seams.
  if ((a.fixtures_.size() > 1 && IsOnSeam(contact->GetFixtureA(), manifold, pointCount, normal)) ||
      (b.fixtures_.size() > 1 && IsOnSeam(contact->GetFixtureB(), manifold, pointCount, -normal))) {
    // Box2D enables the contact again at its next update, so this has to be decided in every step.
    return contact->SetEnabled(false);
  }
  // Taken at the touching point, so spin counts. Box2D calls PreSolve only for touching contacts,
  // so there is a first point.
  const Vec2 velocity = FromNative(b.native_->GetLinearVelocityFromWorldPoint(manifold.points[0]) -
                                   a.native_->GetLinearVelocityFromWorldPoint(manifold.points[0]));
  // What has begun to pass through goes on until it is clear.
  if (passingThrough_.contains(contact) || LetsThrough(a, normal, velocity) || LetsThrough(b, -normal, -velocity)) {
    passingThrough_.insert(contact);
    return contact->SetEnabled(false);
  }

  const PhysicsMaterial& surfaceA = MaterialOf(a, a.body_);
  const PhysicsMaterial& surfaceB = MaterialOf(b, b.body_);
  // Set anew in each step, so a changed material takes effect on a lasting contact. Frictions of
  // 0.4 and 0.9 mix to 0.6.
  contact->SetFriction(b2MixFriction(surfaceA.friction, surfaceB.friction));
  contact->SetRestitution(b2MixRestitution(surfaceA.bounciness, surfaceB.bounciness));

  // The stored normal points from the pair's second collider to its first, and the velocity is the
  // second's minus the first's. If b has the lower id, both change sign.
  const float side = a.entityId() < b.entityId() ? 1 : -1;
  const Touch first{.normal = -side * normal, .relativeVelocity = side * velocity};
  const auto [touch, isNew] = Found(PairOf(a, b));
  // Several fixtures of one pair share a touch: the first contact sets normal and velocity, later
  // ones only add points. The assignment also wipes what a reused entry held.
  if (isNew) touch = first;
  for (int i = 0; i < pointCount; ++i) touch.points.push_back(FromNative(manifold.points[i]));
}

void ContactTracker::Report(const b2World& world) {
  EndTouchesOfDisabled();
  System::Get<PhysicsWorld>().Sync();
  System::Get<PhysicsWorld>().ForEachNativeBody([this](const b2Body& body) {
    if (!IsMoving(body)) return;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      // A collider with several fixtures is noted several times; SortOutChanged removes the
      // repeats.
      NoteChanged(ColliderOf(const_cast<b2Fixture*>(fixture)));
    }
  });
  // Has to come before KeepRestingTouches, which searches the list by halves.
  SortOutChanged();
  KeepRestingTouches();
  triggers_.Update();
  // Kept from step to step for its room.
  checking_.swap(changed_);
  changed_.clear();
  for (const Ref<Collider> collider : checking_) {
    if (collider && collider->inWorld()) FindOverlaps(world, *collider);
  }

  std::map<Pair, Touch> before;
  before.swap(touches_);
  // Leaves found_ empty for the next step. Listeners that ask what is touching already get the new
  // state.
  touches_.swap(found_);
  for (const auto& [pair, touch] : before) {
    const auto now = touches_.find(pair);
    // A pair that turns from solid to trigger, or back, exits as the old kind and then enters as
    // the new.
    if (now == touches_.end() || now->second.trigger != touch.trigger) Tell(pair, {touch.trigger}, Stage::Exit);
  }
  for (const auto& [pair, touch] : touches_) {
    const auto earlier = before.find(pair);
    const bool isNew = earlier == before.end() || earlier->second.trigger != touch.trigger;
    // Solid touches at rest are kept silently, while triggers hear a stay in every step.
    if (isNew || touch.trigger || !touch.resting) Tell(pair, touch, isNew ? Stage::Enter : Stage::Stay);
  }
  while (!before.empty()) spareTouches_.push_back(before.extract(before.begin()));
}

// Returns the pair's touch and whether it is new. A new one may sit in a reused entry with old
// contents, so the caller must fill in every field.
std::pair<ContactTracker::Touch&, bool> ContactTracker::Found(const Pair& pair) {
  const auto at = found_.lower_bound(pair);
  if (at != found_.end() && at->first == pair) return {at->second, false};
  if (spareTouches_.empty()) return {found_.emplace_hint(at, pair, Touch{})->second, true};
  std::map<Pair, Touch>::node_type spare = std::move(spareTouches_.back());
  spareTouches_.pop_back();
  spare.key() = pair;
  return {found_.insert(at, std::move(spare))->second, true};
}

void ContactTracker::SortOutChanged() {
  std::sort(changed_.begin(), changed_.end());
  changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
  changedKept_ = std::max<size_t>(changed_.size(), 64);
}

void ContactTracker::EndTouchesOfDisabled() {
  // Taken out first, so that whatever listeners disable meanwhile is left for the next report.
  const std::set<Ref<Collider>> disabled = std::exchange(disabled_, {});
  if (disabled.empty()) return;
  // Loops over a copy, because entries are erased and listeners run inside the loop.
  for (const auto& [pair, touch] : std::map(touches_)) {
    if (!disabled.contains(pair.first) && !disabled.contains(pair.second)) continue;
    // Once erased, the pair can't get a second exit from Report. If it touches again, it enters
    // anew.
    touches_.erase(pair);
    Tell(pair, {touch.trigger}, Stage::Exit);
  }
}

void ContactTracker::KeepRestingTouches() {
  const auto rests = [&](Ref<Collider> collider) {
    return collider && collider->inWorld() && !std::binary_search(changed_.begin(), changed_.end(), collider);
  };
  for (const auto& [pair, touch] : touches_) {
    // The solver doesn't look at the contacts of a body in the step in which it wakes.
    const bool justWoken = !touch.trigger && !found_.contains(pair) && ArePressedTogether(pair);
    // Nothing else looks at a pair in which neither side has changed, so without this its touch
    // would end as soon as both fell asleep.
    if (!justWoken && !(rests(pair.first) && rests(pair.second))) continue;
    const auto [kept, isNew] = Found(pair);
    if (isNew) kept = touch;
    // If the solver has already recorded the pair in this step, its touch stands and counts as
    // active.
    kept.resting = isNew;
  }
}

bool ContactTracker::ArePressedTogether(const Pair& pair) {
  if (!pair.first || !pair.second || !pair.first->inWorld() || !pair.second->inWorld()) return false;
  // Scenery may have a great many contacts, so the other one is asked.
  const Collider& asked = pair.first->body_ ? *pair.first : *pair.second;
  for (b2ContactEdge* edge = asked.native_->GetContactList(); edge; edge = edge->next) {
    b2Contact& contact = *edge->contact;
    // Contacts that PreSolve switched off, as on a one-way platform, don't press.
    if (!contact.IsTouching() || !contact.IsEnabled()) continue;
    if (PairOf(ColliderOf(contact.GetFixtureA()), ColliderOf(contact.GetFixtureB())) == pair) return true;
  }
  return false;
}

void ContactTracker::FindOverlaps(const b2World& world, Collider& collider) {
  for (b2Fixture* own : collider.fixtures_) {
    const b2Transform& pose = own->GetBody()->GetTransform();
    b2AABB area;
    // The box only narrows the search; b2TestOverlap decides on the exact shapes.
    own->GetShape()->ComputeAABB(&area, pose, 0);
    const auto visit = [&](b2Fixture* fixture) {
      const Collider& other = ColliderOf(fixture);
      // The search can also return the collider's own fixtures. MayMeet turns them down because
      // they share a body_.
      if (!(collider.isTrigger_ || other.isTrigger_) || !MayMeet(collider, other)) return;
      if (b2TestOverlap(own->GetShape(), 0, fixture->GetShape(), 0, pose, fixture->GetBody()->GetTransform())) {
        // Every field is written, since the entry may be a reused one.
        Touch& touch = Found(PairOf(collider, other)).first;
        touch.trigger = true;
        touch.resting = false;
        touch.points.clear();
        touch.normal = touch.relativeVelocity = Vec2(0);
      }
    };
    // One that isn't a trigger overlaps only triggers.
    if (collider.isTrigger_) {
      ForEachFixtureIn(world, area, visit);
    } else {
      triggers_.ForEachIn(area, matrix_[collider.object().layer()], visit);
    }
  }
}

void ContactTracker::Tell(const Pair& pair, const Touch& touch, Stage stage) {
  // If either entity is gone, neither side is told.
  if (!pair.first.id().Find() || !pair.second.id().Find()) return;
  TellOne({*pair.first, *pair.second, touch.points, touch.normal, touch.relativeVelocity}, touch.trigger, stage);
  // The other side gets the mirrored view, so each listener sees itself as self.
  TellOne({*pair.second, *pair.first, touch.points, -touch.normal, -touch.relativeVelocity}, touch.trigger, stage);
}

void ContactTracker::TellOne(const Contact& contact, bool trigger, Stage stage) {
  // Whoever an earlier listener has just switched off has left the scene of the touch.
  if (stage != Stage::Exit && !(contact.self.running_ && contact.other.running_)) return;
  // Indexed by Stage, so the order must stay enter, stay, exit.
  constexpr std::array onContact{&Component::OnContactEnter, &Component::OnContactStay, &Component::OnContactExit};
  constexpr std::array onTrigger{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
  const Callback<void(Component&)> notice = [&](Component& listener) {
    trigger ? (listener.*onTrigger[static_cast<int>(stage)])(contact.other)
            : (listener.*onContact[static_cast<int>(stage)])(contact);
  };
  const Object& own = contact.self.object();
  const Body* body = contact.self.body();
  if (own.active()) own.Notify(notice);
  // The body's object hears of touches on its descendants' colliders too, but only once if the
  // collider is on that same object.
  if (body && &body->object() != &own && body->object().active()) body->object().Notify(notice);
}

std::vector<Collider*> ContactTracker::Touching(const Collider& collider) const {
  std::vector<Collider*> others;
  for (const auto& [pair, touch] : touches_) {
    const bool first = pair.first.id() == collider.entityId();
    if (!first && pair.second.id() != collider.entityId()) continue;
    Collider* other = (first ? pair.second : pair.first).get();
    // Touches date from the last report, so colliders disabled since then are left out.
    if (other && other->running_ && collider.running_) others.push_back(other);
  }
  return others;
}

}  // namespace engine
