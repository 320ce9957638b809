/*
 * Keeps a Bullet world in step with the engine's colliders and bodies, runs the simulation, sends
 * contact callbacks and answers queries. Solid colliders below a registered body become children
 * of that body's compound shape, while static colliders and triggers each get a collision object
 * of their own. A step syncs transforms into Bullet, simulates, writes poses back and then
 * compares the touching pairs with the last step's to send enter, stay and exit. Queries use
 * Bullet's broad phase to find candidates and then test each collider's own shape. Colliders and
 * bodies must be registered first, and their records carry the shared sync state.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Bullet multiplies the two sides' friction; this gives 0.6 for a pair.
constexpr float kFriction = 0.7745967f;
// Solid contacts closer than this count as touching; trigger contacts need real overlap.
constexpr float kCollisionSlop = 0.01f;
// Least radius or half extent handed to Bullet, so a collider scaled flat still gets a shape with
// some thickness.
constexpr float kMinDimension = 1e-4f;
// Rays are cut to this length, so an infinite maxDistance still gives a finite end point for the
// broad phase.
constexpr float kFarRay = 1e6f;
// 4/3 pi and pi, for shape volumes.
constexpr float kSphereVolumePerCubedRadius = 4.18879f;
constexpr float kPi = 3.14159265f;
// Bodies this close around a changed region are woken.
constexpr float kWakeMargin = 0.05f;
// The lightest mass a dynamic body gets, and the least inertia per unit of mass on each axis.
constexpr float kMinMass = 1e-7f;
constexpr float kMinInertiaPerMass = 1e-6f;
// An axis whose shapes give no inertia gets the mass over this (a unit cube's).
constexpr float kFallbackInertiaDivisor = 6.0f;
// Linear and angular speeds under which a dynamic body may fall asleep.
constexpr float kSleepLinearSpeed = 0.1f;
constexpr float kSleepAngularSpeed = 0.1f;

const PhysicsTag* TagOf(const btCollisionObject* o) { return static_cast<const PhysicsTag*>(o->getUserPointer()); }

// A compound's tag names its body directly. A collider's own object gives the body it is attached
// to, which is null for a static collider.
Rigidbody* BodyOf(const PhysicsTag* t) {
    if (t->body) return t->body;
    return t->collider ? t->collider->physicsRecord().body : nullptr;
}

bool IsTriggerTag(const PhysicsTag* t) { return t->collider && t->collider->physicsRecord().trigger; }

// A compound answers with the layer of the body's object, whatever layers its child colliders are
// on. The layer matrix therefore works per body, while Accepts filters queries by each collider's
// own layer.
int LayerOf(const PhysicsTag* t) {
    const Component* c = t->collider ? static_cast<const Component*>(t->collider) : t->body;
    return c->gameObject()->layer();
}

// Pairs that can never give a response or an event are kept out of the broad phase.
bool PairWanted(const PhysicsTag* a, const PhysicsTag* b) {
    Rigidbody* ba = BodyOf(a);
    Rigidbody* bb = BodyOf(b);
    // Two objects without a body are both static and need no pair. The next test keeps a body's
    // triggers from pairing with its own compound, and the two after it drop compounds without
    // children, which have no collider to report.
    if (!ba && !bb) return false;
    if (ba == bb) return false;
    if (a->body && a->body->physicsRecord().builtParts.empty()) return false;
    if (b->body && b->body->physicsRecord().builtParts.empty()) return false;
    if (IsTriggerTag(a) || IsTriggerTag(b)) return true;
    // Without a trigger at least one side must be dynamic, so a kinematic body makes no pair with
    // static colliders or other kinematic bodies.
    const bool da = ba && !ba->physicsRecord().kinematicInWorld;
    const bool db = bb && !bb->physicsRecord().kinematicInWorld;
    return da || db;
}

// Bullet asks this when a pair is about to enter its cache, not on each step. An object whose
// trigger flag, body or kinematic state changes must therefore leave the world and be added again,
// as SyncCollider and RebuildBody do.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return PairWanted(TagOf(static_cast<btCollisionObject*>(p0->m_clientObject)),
                          TagOf(static_cast<btCollisionObject*>(p1->m_clientObject)));
    }
};

// The dispatcher knows its physics world so the near callback can read the layer matrix.
struct Dispatcher : btCollisionDispatcher {
    Dispatcher(btCollisionConfiguration* config, const PhysicsWorld* owner) : btCollisionDispatcher(config), owner(owner) {}
    const PhysicsWorld* owner;
};

// Layer filtering runs every step, so matrix and layer changes apply at once; an ignored pair loses its
// contacts.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const auto& owner = *static_cast<Dispatcher&>(dispatcher).owner;
    if (!owner.LayersCollide(LayerOf(TagOf(o0)), LayerOf(TagOf(o1)))) {
        // Destroying the algorithm also releases its contact manifold, so GatherTouches no longer
        // finds the pair and an exit follows. The memory came from the dispatcher and goes back to
        // it by hand. The null pointer lets the default callback create a new algorithm once the
        // layers collide again.
        if (pair.m_algorithm) {
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// The last slot marks the kind, so shapes of different kinds do not compare equal: a sphere of
// radius 0.5 gives {0.5, 0, 0, 1} and a box ends in 0. Both SyncCollider and RelativeKey compare
// these values to notice a change of size.
std::array<float, 4> DimsOf(const WorldShape& s) {
    switch (s.kind) {
        case WorldShape::Kind::Box: return {s.halfExtents.x, s.halfExtents.y, s.halfExtents.z, 0};
        case WorldShape::Kind::Sphere: return {s.radius, 0, 0, 1};
        case WorldShape::Kind::Capsule:
            return {s.radius, (s.p1 - s.p0).magnitude() * 0.5f, static_cast<float>(s.axis), 2};
    }
    return {};
}

// Builds the shape around its own origin; the caller places it with a transform. Bullet's capsule
// height is the distance between the two cap centres, not the full length: with p0 and p1 1 apart
// and a radius of 0.5, the height passed is 1 and the whole capsule is 2 long.
std::unique_ptr<btCollisionShape> MakeShape(const WorldShape& s) {
    switch (s.kind) {
        case WorldShape::Kind::Box: {
            const Vector3 h = Vector3::Max(s.halfExtents, Vector3::one() * kMinDimension);
            return std::make_unique<btBoxShape>(ToBt(h));
        }
        case WorldShape::Kind::Sphere: return std::make_unique<btSphereShape>(std::max(s.radius, kMinDimension));
        case WorldShape::Kind::Capsule: {
            const float r = std::max(s.radius, kMinDimension);
            const float h = (s.p1 - s.p0).magnitude();
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
            return std::make_unique<btCapsuleShape>(r, h);
        }
    }
    return nullptr;
}

// Weights the parts in RebuildBody's centre of mass. It uses the sizes before MakeShape's lower
// limit, so a flat box gives 0; half extents of 0.5 on each axis give 8 * 0.125 = 1.
float VolumeOf(const WorldShape& s) {
    switch (s.kind) {
        case WorldShape::Kind::Box: return 8 * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
        case WorldShape::Kind::Sphere: return kSphereVolumePerCubedRadius * s.radius * s.radius * s.radius;
        case WorldShape::Kind::Capsule: {
            const float r = s.radius;
            return kSphereVolumePerCubedRadius * r * r * r + kPi * r * r * (s.p1 - s.p0).magnitude();
        }
    }
    return 0;
}

btTransform ShapeTransform(const WorldShape& s) { return btTransform(ToBt(s.rotation), ToBt(s.center)); }

// The scale is the length of each of the first three groups of the matrix. Lengths carry no sign,
// so a scale of (-2, 1, 1) comes out as (2, 1, 1).
Vector3 ColumnScale(const Matrix4x4& m) {
    return {Vector3(m.m[0], m.m[1], m.m[2]).magnitude(), Vector3(m.m[4], m.m[5], m.m[6]).magnitude(),
            Vector3(m.m[8], m.m[9], m.m[10]).magnitude()};
}

// Compares bytes, not values. A matrix holding NaN still equals its own copy and does not force a
// sync each time, while 0 and -0 count as different, which costs one extra sync.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m, b.m, sizeof(a.m)) == 0; }

// The lower id goes into the upper half, so the order of the arguments does not matter: ids 7 and
// 3 give (3 << 32) | 7 either way. PurgePairs takes the halves apart again.
uint64_t PairKey(const Collider* a, const Collider* b) {
    const auto ia = static_cast<uint32_t>(a->GetInstanceID());
    const auto ib = static_cast<uint32_t>(b->GetInstanceID());
    return ia < ib ? (uint64_t(ia) << 32) | ib : (uint64_t(ib) << 32) | ia;
}

// Centre, rotation and size as seen from the body. The values stay the same when body and collider
// move together, which lets SyncCollider tell a moved body from a part moved on its body.
// RebuildBody reads the centre from slots 0 to 2 and the rotation from 3 to 6.
std::array<float, 11> RelativeKey(const WorldShape& s, Vector3 bodyPos, Quaternion bodyRot) {
    const Quaternion inv = Quaternion::Inverse(bodyRot);
    const Vector3 c = inv * (s.center - bodyPos);
    const Quaternion q = inv * s.rotation;
    const auto d = DimsOf(s);
    return {c.x, c.y, c.z, q.x, q.y, q.z, q.w, d[0], d[1], d[2], d[3]};
}

// The tolerance takes up the rounding from converting into the body frame. With an exact
// comparison, a moving body would have its compound rebuilt again and again.
bool Near(const std::array<float, 11>& a, const std::array<float, 11>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 1e-5f) return false;
    return true;
}

// Hands each object whose bounds overlap the searched box to a callable. It keeps a reference, so
// the callable must outlive the visitor; returning true continues the search.
template <class F>
struct AabbVisitor : btBroadphaseAabbCallback {
    explicit AabbVisitor(F& f) : visit(f) {}
    bool process(const btBroadphaseProxy* proxy) override {
        visit(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    F& visit;
};

// Bullet's ray test reads the inverse direction, its signs and the greatest distance from the
// callback, so they must be filled in before the test. The last is the length of the segment,
// since dir has unit length.
template <class F>
struct RayVisitor : btBroadphaseRayCallback {
    RayVisitor(btVector3 from, btVector3 to, F& f) : visit(f) {
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // An axis the ray does not move along gets a very large inverse in place of a division
            // by zero.
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        visit(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    F& visit;
};

// Calls f for each registered collider behind a Bullet object.
template <class F>
void ForEachCollider(const btCollisionObject* o, F&& f) {
    const PhysicsTag* t = TagOf(o);
    if (t->collider) {
        f(*t->collider);
    } else if (t->body) {
        // Walks parts, not builtParts: DetachFromBody shortens parts at once, so a query does not
        // reach a collider that has left, even while the compound still holds its shape.
        for (Collider* c : t->body->physicsRecord().parts) f(*c);
    }
}

}  // namespace

// ---------------------------------------------------------------- lifetime

namespace {

// Two colliders touching in this step, the one with the lower instance id first; its contact points
// are in the buffers' point list `points`.
struct Touch {
    uint64_t key;
    Collider* a;
    Collider* b;
    bool trigger;
    size_t points;  // normals point towards a
};

// The order matters: SendTrigger and SendCollision use the value as an index into their callback
// names.
enum class ContactKind { Enter, Stay, Exit };

// Holds handles because a callback may destroy either collider while later events still wait; Live
// checks them before use. The contacts pointer leads into ContactBuffers::points, so those lists
// must stay untouched until the event is sent.
struct ContactEvent {
    uint64_t key;
    ContactKind kind;
    bool trigger;
    Ptr<Collider> a, b;
    const std::vector<ContactPoint>* contacts;  // null for an exit
};

}  // namespace

// Storage reused from step to step, so that steady contact does not allocate anew each time.
struct PhysicsWorld::ContactBuffers {
    std::vector<Touch> touches;
    // Point lists by touch; the lists keep their room from step to step.
    std::vector<std::vector<ContactPoint>> points;
    std::vector<ContactEvent> events;
    std::vector<PairState> nextPairs;
    std::vector<Ptr<Behaviour>> receivers;
    Collision collision;
};

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<Dispatcher>(config_.get(), this)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())),
      filter_(std::make_unique<PairFilter>()) {
    // Gravity is set per body in PhysicsStep, from useGravity, so the world itself has none to
    // give to bodies as they are added.
    world_->setGravity(btVector3(0, 0, 0));
    // Bullet now refreshes only the bounds of active objects while it steps. Code that moves an
    // object outside the step must call updateSingleAabb itself, or the broad phase keeps finding
    // it at its old place.
    world_->setForceUpdateAllAabbs(false);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    dispatcher_->setNearCallback(&NearCallback);
    // All bits set: at the start each layer collides with each other layer and with itself.
    std::fill(std::begin(collisionMatrix_), std::end(collisionMatrix_), ~0u);
}

// The loops must run while the broad phase still exists, because removing a collider's object also
// wakes the bodies around it. An index of -1 makes a later Unregister return at once. The world is
// then released before the solver, broad phase and dispatcher it uses, and the configuration goes
// last.
PhysicsWorld::~PhysicsWorld() {
    // Components own their Bullet objects; take them out of the world and forget them.
    for (Collider* c : colliders_) {
        RemoveOwnObject(*c);
        c->physicsRecord().registryIndex = -1;
    }
    for (Rigidbody* b : bodies_) {
        RemoveBodyFromWorld(*b);
        b->physicsRecord().registryIndex = -1;
    }
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
}

PhysicsWorld* PhysicsWorld::Get() {
    World* w = World::Current();
    if (!w) {
        Log::Error("Physics: used with no world");
        return nullptr;
    }
    auto* s = w->GetSystem<PhysicsWorld>();
    return s ? s : w->AddSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() {
    World* w = World::Current();
    return w ? w->GetSystem<PhysicsWorld>() : nullptr;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider& c) {
    auto& r = c.physicsRecord();
    if (r.registryIndex >= 0) return;
    r.registryIndex = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    // Makes SyncCollider treat everything as changed, so it looks up the body and builds the shape
    // again.
    r.synced = false;
    SyncCollider(c);
    if (r.body && r.body->physicsRecord().dirty) RebuildBody(*r.body);
    // The collider is in place already, but its transform or values may still be set before the
    // first step. Being on this list, it is synced again by the next query.
    fresh_.push_back(&c);
}

// The collider's pairs are dropped first, so no exit is sent for it. Detaching marks its old body
// for a rebuild, which happens at a later sync.
void PhysicsWorld::Unregister(Collider& c) {
    auto& r = c.physicsRecord();
    if (r.registryIndex < 0) return;
    PurgePairs(c);
    DetachFromBody(c);
    RemoveOwnObject(c);
    const auto i = static_cast<size_t>(r.registryIndex);
    // The last collider fills the gap, so removal does not shift the others: with five colliders,
    // removing index 1 moves index 4 there. If c is itself the last, this writes its own index
    // back, so the reset to -1 must come afterwards.
    colliders_[i] = colliders_.back();
    colliders_[i]->physicsRecord().registryIndex = static_cast<int>(i);
    colliders_.pop_back();
    r.registryIndex = -1;
    r.synced = false;
    std::erase(fresh_, &c);
}

void PhysicsWorld::Register(Rigidbody& b) {
    auto& r = b.physicsRecord();
    if (r.registryIndex >= 0) return;
    r.registryIndex = static_cast<int>(bodies_.size());
    bodies_.push_back(&b);
    r.dirty = true;
    // Colliders below it become its parts.
    for (Collider* c : b.GetComponentsInChildren<Collider>()) {
        if (c->physicsRecord().registryIndex < 0) continue;
        // Resetting the epoch makes SyncCollider search for the body again although the collider's
        // parent is the same.
        c->physicsRecord().attachEpoch = 0;
        SyncCollider(*c);
    }
    SyncBody(b);
    RebuildBody(b);
    freshBodies_.push_back(&b);
}

void PhysicsWorld::Unregister(Rigidbody& b) {
    auto& r = b.physicsRecord();
    if (r.registryIndex < 0) return;
    RemoveBodyFromWorld(b);
    const auto i = static_cast<size_t>(r.registryIndex);
    bodies_[i] = bodies_.back();
    bodies_[i]->physicsRecord().registryIndex = static_cast<int>(i);
    bodies_.pop_back();
    // Must be set before the colliders are synced below: SyncCollider ignores a body with a
    // negative index, and that is how they become static.
    r.registryIndex = -1;
    std::erase(freshBodies_, &b);
    // Its remaining colliders become static.
    std::vector<Collider*> members = r.parts;
    members.insert(members.end(), r.triggers.begin(), r.triggers.end());
    // Runs over a copy, because SyncCollider detaches each collider and so erases it from parts or
    // triggers.
    for (Collider* c : members) {
        c->physicsRecord().attachEpoch = 0;  // re-resolve: finds no registered body now
        SyncCollider(*c);
    }
    r.parts.clear();
    r.builtParts.clear();
    r.triggers.clear();
}

void PhysicsWorld::OnObjectDestroyed(Object& object) {
    if (auto* c = dynamic_cast<Collider*>(&object)) Unregister(*c);
    if (auto* b = dynamic_cast<Rigidbody*>(&object)) Unregister(*b);
}

// Forgets the pairs without sending an exit. If the collider is still touching something at the
// next step, that contact starts again with an enter.
void PhysicsWorld::PurgePairs(const Collider& c) {
    const auto id = static_cast<uint32_t>(c.GetInstanceID());
    std::erase_if(pairs_, [&](const PairState& entry) {
        return static_cast<uint32_t>(entry.key >> 32) == id || static_cast<uint32_t>(entry.key) == id;
    });
}

// ---------------------------------------------------------------- sync

void PhysicsWorld::SyncTransforms() { SyncAll(); }

// The light sync done before queries: it covers what was registered since the last sync, and other
// colliders that moved wait for a step or SyncTransforms. Every body is checked for a rebuild,
// since a new collider may have joined an older one.
void PhysicsWorld::SyncFresh() {
    if (fresh_.empty() && freshBodies_.empty()) return;
    for (Rigidbody* b : freshBodies_) SyncBody(*b);
    for (Collider* c : fresh_) SyncCollider(*c);
    for (Rigidbody* b : bodies_)
        if (b->physicsRecord().dirty) RebuildBody(*b);
    fresh_.clear();
    freshBodies_.clear();
}

// The order matters. Bodies are checked first, then colliders, which may mark their body dirty by
// joining, leaving or moving on it; the rebuild comes only after that, so each compound is built
// from up-to-date shapes and at most once per sync.
void PhysicsWorld::SyncAll() {
    fresh_.clear();
    freshBodies_.clear();
    for (Rigidbody* b : bodies_) SyncBody(*b);
    for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
    for (Rigidbody* b : bodies_) {
        auto& r = b->physicsRecord();
        // A rebuild already puts the body at the transform's pose and records the matrix. A
        // pending move stays queued for the next sync.
        if (r.dirty) {
            RebuildBody(*b);
            continue;
        }
        Transform* t = b->transform();
        if (!r.inWorld) {
            // Nothing to simulate (a kinematic body without colliders): moves go straight to the transform.
            if (r.movePosition || r.moveRotation)
                t->SetPositionAndRotation(r.movePosition.value_or(t->position()), r.moveRotation.value_or(t->rotation()));
            r.movePosition.reset();
            r.moveRotation.reset();
            continue;
        }
        const Matrix4x4& m = t->localToWorldMatrix();
        // The stored matrix is the one last synced or written by WriteBack, so the simulation's
        // own movement does not count as a move from outside.
        const bool moved = !r.hasMatrix || !SameMatrix(m, r.matrix);
        const bool move = r.movePosition || r.moveRotation;
        if (!moved && !move) continue;
        btRigidBody& body = *r.body;
        if (moved) {
            // Teleport: no velocity from the jump.
            const btTransform pose(ToBt(t->rotation()), ToBt(t->position() + t->rotation() * r.com));
            // Bullet places a body by its centre of mass. A transform at (0, 1, 0) without
            // rotation and a centre of (0, 0.5, 0) give a Bullet origin of (0, 1.5, 0); WriteBack
            // does the reverse.
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
            r.matrix = m;
            r.hasMatrix = true;
        }
        if (move) {
            const Vector3 p = r.movePosition.value_or(t->position());
            const Quaternion q = r.moveRotation.value_or(t->rotation());
            r.movePosition.reset();
            r.moveRotation.reset();
            const btTransform pose(ToBt(q), ToBt(p + q * r.com));
            body.setWorldTransform(pose);
            // For a kinematic body the interpolation pose stays at the old place, and Bullet takes
            // the body's velocity from the difference, so it can push and carry others. A dynamic
            // body gets both poses and simply jumps.
            if (b->isKinematic) {
                r.wroteMove = true;  // the transform follows after the step
            } else {
                body.setInterpolationWorldTransform(pose);
                t->SetPositionAndRotation(p, q);
                r.matrix = t->localToWorldMatrix();
                // The colliders were synced earlier in this pass, before the transform moved here,
                // so their shapes and the body's triggers must follow now.
                RefreshPartShapes(*b);
            }
        }
        body.activate(true);
        world_->updateSingleAabb(&body);
    }
}

void PhysicsWorld::SyncBody(Rigidbody& b) {
    auto& r = b.physicsRecord();
    const bool active = b.gameObject()->activeInHierarchy();
    if (!active) {
        if (r.inWorld) RemoveBodyFromWorld(b);
        return;
    }
    // A dynamic body is simulated even without colliders, as it can still fall. A kinematic one
    // without solid parts has nothing to touch and stays out.
    const bool wanted = !b.isKinematic || !r.parts.empty();
    // Compares with what the last rebuild used. The flag only asks for a rebuild, which the
    // calling sync carries out later.
    if (wanted != r.inWorld || b.isKinematic != r.kinematicInWorld || b.mass != r.builtMass) r.dirty = true;
}

// Brings one collider's Bullet side up to date: finds its body, returns early if nothing changed,
// recomputes the world shape, and then either hands the collider to the body's compound or updates
// its own object.
void PhysicsWorld::SyncCollider(Collider& c) {
    auto& r = c.physicsRecord();
    Transform* t = c.transform();
    const Transform* parent = t->parent();
    Rigidbody* body = r.body;
    // Searching the parents is repeated only when the direct parent or the epoch changed, since
    // this method runs for each collider on each full sync.
    if (!r.synced || r.attachEpoch != attachEpoch_ || parent != r.parent) {
        body = c.GetComponentInParent<Rigidbody>();
        if (body && body->physicsRecord().registryIndex < 0) body = nullptr;
        r.attachEpoch = attachEpoch_;
        r.parent = parent;
    }
    const bool trigger = c.isTrigger;
    // A structural change alters where the collider lives: in a body's compound, or in an object
    // of its own. It is then detached and removed below and set up from the start.
    const bool structural = !r.synced || body != r.body || trigger != r.trigger;
    const Matrix4x4& m = t->localToWorldMatrix();
    const int layer = c.gameObject()->layer();
    if (layer != r.layer) {
        // Layer filtering is live; sleeping bodies around must look again.
        r.layer = layer;
        if (r.synced) WakeOverlapping(c.shape_.aabbMin, c.shape_.aabbMax);
    }
    // The matrix covers position, rotation and scale, and the key covers the collider's own
    // values. A change of layer alone also ends here, as it needs no new shape.
    if (!structural && SameMatrix(m, r.matrix)) {
        const auto key = c.Key();
        if (key == r.key) return;
    }
    // Trigger and solid contacts are reported through different callbacks, so a pair made under
    // the old flag must not carry on as a stay.
    if (r.synced && trigger != r.trigger) PurgePairs(c);
    // Kept so that bodies resting at the collider's former place are woken too, not only those at
    // the new one.
    const Vector3 oldMin = c.shape_.aabbMin, oldMax = c.shape_.aabbMax;
    c.Compute(m, t->rotation(), ColumnScale(m), c.shape_);
    if (structural) {
        DetachFromBody(c);
        RemoveOwnObject(c);
    }
    r.synced = true;
    r.matrix = m;
    r.key = c.Key();
    r.trigger = trigger;

    // A solid collider on a body lives in the compound and has no object of its own, so the work
    // ends here.
    if (body && !trigger) {
        auto& br = body->physicsRecord();
        if (structural) {
            r.body = body;
            br.parts.push_back(&c);
            br.dirty = true;
        } else if (!br.dirty) {
            const Transform* bt = body->transform();
            // If the whole body moved, the pose relative to it is the same and the compound can
            // stay. Only a part that moved or changed size on its body calls for a rebuild.
            if (!Near(RelativeKey(c.shape_, bt->position(), bt->rotation()), r.relative)) br.dirty = true;
        }
        return;
    }
    if (structural) {
        r.body = body;
        if (body) body->physicsRecord().triggers.push_back(&c);
    }
    const auto dims = DimsOf(c.shape_);
    // The object points at the old shape, so it leaves the world before that shape is replaced.
    // Removal clears inWorld, which leads into the branch below that builds the new one.
    if (r.inWorld && dims != r.shapeDims) RemoveOwnObject(c);
    if (!r.inWorld) {
        r.shape = MakeShape(c.shape_);
        r.shapeDims = dims;
        AddOwnObject(c);
        return;
    }
    r.object->setWorldTransform(ShapeTransform(c.shape_));
    world_->updateSingleAabb(r.object.get());
    // Only for a collider without a body. A trigger that follows a body moves along with it and
    // should not keep its surroundings awake.
    if (!r.body) WakeOverlapping(Vector3::Min(oldMin, c.shape_.aabbMin), Vector3::Max(oldMax, c.shape_.aabbMax));
}

void PhysicsWorld::AddOwnObject(Collider& c) {
    auto& r = c.physicsRecord();
    if (!r.object) {
        r.object = std::make_unique<btCollisionObject>();
        r.object->setUserPointer(&r.tag);
        r.object->setFriction(kFriction);
    }
    btCollisionObject& o = *r.object;
    o.setCollisionShape(r.shape.get());
    int flags = 0;
    if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Bullet skips a pair when both sides are inactive. A trigger on a body is therefore kinematic
    // and kept active below, so it goes on being tested against static and sleeping objects.
    flags |= r.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    o.setCollisionFlags(flags);
    o.setWorldTransform(ShapeTransform(c.shape_));
    o.setInterpolationWorldTransform(o.getWorldTransform());
    // Static objects sleep so the world skips them each step; whatever they touch is woken when they change.
    o.forceActivationState(r.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // The group and mask let everything through because PairFilter makes the choice.
    world_->addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    r.inWorld = true;
    WakeOverlapping(c.shape_.aabbMin, c.shape_.aabbMax);
}

// The object and its shape stay in the record for reuse. Bodies around it are woken after the
// removal, so anything that rested on the collider starts to fall.
void PhysicsWorld::RemoveOwnObject(Collider& c) {
    auto& r = c.physicsRecord();
    if (!r.inWorld) return;
    world_->removeCollisionObject(r.object.get());
    r.inWorld = false;
    WakeOverlapping(c.shape_.aabbMin, c.shape_.aabbMax);
}

void PhysicsWorld::DetachFromBody(Collider& c) {
    auto& r = c.physicsRecord();
    if (!r.body) return;
    auto& br = r.body->physicsRecord();
    // Only a solid part is in the compound, so losing a trigger needs no rebuild.
    if (std::erase(br.parts, &c) > 0) br.dirty = true;
    std::erase(br.triggers, &c);
    r.body = nullptr;
}

// Wakes sleeping dynamic bodies whose bounds meet the region. The margin reaches a body that rests
// on a surface with a small gap and does not overlap it.
void PhysicsWorld::WakeOverlapping(Vector3 min, Vector3 max) {
    auto wake = [](const btCollisionObject* o) {
        if (auto* b = const_cast<btRigidBody*>(btRigidBody::upcast(o)); b && !b->isStaticOrKinematicObject()) {
            const int state = b->getActivationState();
            if (state == ISLAND_SLEEPING || state == WANTS_DEACTIVATION) b->activate(true);
        }
    };
    AabbVisitor<decltype(wake)> visitor(wake);
    const btVector3 pad(kWakeMargin, kWakeMargin, kWakeMargin);
    broadphase_->aabbTest(ToBt(min) - pad, ToBt(max) + pad, visitor);
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody& b) {
    auto& r = b.physicsRecord();
    if (!r.inWorld) return;
    world_->removeRigidBody(r.body.get());
    r.inWorld = false;
}

void PhysicsWorld::AddBodyToWorld(Rigidbody& b) {
    auto& r = b.physicsRecord();
    if (r.inWorld) return;
    world_->addRigidBody(r.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    r.inWorld = true;
}

// Builds the compound, mass and pose from the current parts. The body leaves the world first and
// is added at the end, because Bullet sorts bodies into static and moving and filters their pairs
// when they are added.
void PhysicsWorld::RebuildBody(Rigidbody& b) {
    auto& r = b.physicsRecord();
    RemoveBodyFromWorld(b);
    Transform* t = b.transform();
    const Vector3 pos = t->position();
    const Quaternion rot = t->rotation();

    // The mean of the parts' centres in the body's frame, weighted by volume: a box of volume 1 at
    // x = 0 and one of volume 3 at x = 2 give x = 6 / 4 = 1.5. The tiny extra weight keeps flat
    // shapes, whose volume is 0, from dividing by zero.
    if (r.autoCom) {
        Vector3 sum;
        float weight = 0;
        const Quaternion inv = Quaternion::Inverse(rot);
        for (Collider* c : r.parts) {
            const float w = VolumeOf(c->shape_) + 1e-9f;
            sum += (inv * (c->shape_.center - pos)) * w;
            weight += w;
        }
        r.com = weight > 0 ? sum / weight : Vector3::zero();
    }

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(r.parts.size()));
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    for (Collider* c : r.parts) {
        auto& cr = c->physicsRecord();
        cr.relative = RelativeKey(c->shape_, pos, rot);
        const Vector3 local{cr.relative[0], cr.relative[1], cr.relative[2]};
        const Quaternion localRot{cr.relative[3], cr.relative[4], cr.relative[5], cr.relative[6]};
        shapes.push_back(MakeShape(c->shape_));
        // Children are shifted by the centre of mass, since Bullet takes the compound's origin as
        // that centre.
        compound->addChildShape(btTransform(ToBt(localRot), ToBt(local - r.com)), shapes.back().get());
    }
    btRigidBody& body = *r.body;
    // The body must point at the new compound before the next line frees the old one. The old
    // child shapes go after the compound that refers to them.
    body.setCollisionShape(compound.get());
    r.compound = std::move(compound);
    r.childShapes = std::move(shapes);
    // Must match the order of the compound's children, because PartOf uses a contact's child index
    // to look up the collider here.
    r.builtParts = r.parts;

    if (b.isKinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // NaN, infinite, zero and negative masses fall back to the minimum. A mass of 0 would tell
        // Bullet that the body cannot move.
        const float mass = std::isfinite(b.mass) && b.mass > kMinMass ? b.mass : kMinMass;
        btVector3 inertia(0, 0, 0);
        if (!r.parts.empty()) r.compound->calculateLocalInertia(mass, inertia);
        // The negated comparison also catches NaN. Without parts the inertia is 0 on each axis, so
        // a body of mass 3 gets 3 / 6 = 0.5 and can still turn in a stable way.
        for (int i = 0; i < 3; ++i)
            if (!(inertia[i] > mass * kMinInertiaPerMass))
                inertia[i] = std::max(mass / kFallbackInertiaDivisor, mass * kMinInertiaPerMass);
        body.setMassProps(mass, inertia);
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // A body that was kinematic would otherwise never fall asleep. The forced form is needed
        // because Bullet's plain setter does not leave this state.
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
        body.setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    }
    body.setFriction(kFriction);
    body.setDamping(0, 0);
    body.updateInertiaTensor();
    // Stores the mass as set, not the limited value. Otherwise a body with mass 0 would differ in
    // SyncBody each time and be rebuilt at every sync.
    r.builtMass = b.mass;
    r.kinematicInWorld = b.isKinematic;

    const btTransform pose(ToBt(rot), ToBt(pos + rot * r.com));
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    r.matrix = t->localToWorldMatrix();
    r.hasMatrix = true;
    r.dirty = false;
    if (b.gameObject()->activeInHierarchy() && (!b.isKinematic || !r.parts.empty())) AddBodyToWorld(b);
}

// Recomputes the world shapes after the body's transform was moved here, so queries and events see
// the new place. Storing the matrix lets the next SyncCollider find nothing changed. Solid parts
// need no update in Bullet, as they move with the compound.
void PhysicsWorld::RefreshPartShapes(Rigidbody& b) {
    auto& r = b.physicsRecord();
    auto refresh = [&](Collider* c) {
        auto& cr = c->physicsRecord();
        const Transform* t = c->transform();
        const Matrix4x4& m = t->localToWorldMatrix();
        c->Compute(m, t->rotation(), ColumnScale(m), c->shape_);
        cr.matrix = m;
        return &cr;
    };
    for (Collider* c : r.parts) refresh(c);
    for (Collider* c : r.triggers) {
        ColliderRecord* cr = refresh(c);
        if (cr->inWorld) {
            cr->object->setWorldTransform(ShapeTransform(c->shape_));
            world_->updateSingleAabb(cr->object.get());
        }
    }
}

void PhysicsWorld::WriteBack(Rigidbody& b) {
    auto& r = b.physicsRecord();
    btRigidBody& body = *r.body;
    Transform* t = b.transform();
    if (r.kinematicInWorld) {
        // A kinematic body is driven by its transform; only a move requested through movePosition
        // or moveRotation has to be copied back to it.
        if (!r.wroteMove) return;
        r.wroteMove = false;
    } else {
        if (body.getActivationState() == ISLAND_SLEEPING) return;
        btTransform pose = body.getWorldTransform();
        const auto c = b.constraints;
        bool snapped = false;
        btVector3 origin = pose.getOrigin();
        const RigidbodyConstraints axes[3] = {RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                              RigidbodyConstraints::FreezePositionZ};
        // Puts frozen axes back to their exact value from before the step, so small corrections
        // cannot add up: an x that went from 2 to 2.0003 becomes 2 again. This holds the centre of
        // mass in place.
        for (int i = 0; i < 3; ++i)
            if (HasFlag(c, axes[i]) && origin[i] != r.preStepOrigin[i]) {
                origin[i] = r.preStepOrigin[i];
                snapped = true;
            }
        pose.setOrigin(origin);
        // The rotation is restored only when all three axes are frozen. With one or two frozen,
        // the angular factor set in PhysicsStep does the work.
        if ((c & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation) {
            pose.setRotation(r.preStepRotation);
            snapped = true;
        }
        if (snapped) {
            body.setWorldTransform(pose);
            body.setInterpolationWorldTransform(pose);
        }
        // Angular speed limit.
        const btVector3 w = body.getAngularVelocity();
        // Applied after the step as well, since contacts can add spin. A negative limit counts as
        // 0.
        const float maxW = std::max(0.0f, b.maxAngularVelocity);
        if (w.length2() > maxW * maxW) body.setAngularVelocity(w.normalized() * maxW);
    }
    const btTransform& pose = body.getWorldTransform();
    const Quaternion rot = FromBt(pose.getRotation()).normalized();
    // Turns the centre of mass back into the transform's position, the reverse of the offset used
    // when syncing.
    t->SetPositionAndRotation(FromBt(pose.getOrigin()) - rot * r.com, rot);
    // Without this record the next SyncAll would take the simulated movement for a teleport.
    r.matrix = t->localToWorldMatrix();
    r.hasMatrix = true;
    RefreshPartShapes(b);
    world_->updateSingleAabb(&body);
}

// ---------------------------------------------------------------- step

void PhysicsWorld::PhysicsStep(float dt) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(dt > 0)) return;
    SyncAll();

    const btVector3 g = ToBt(gravity_);
    for (Rigidbody* b : bodies_) {
        auto& r = b->physicsRecord();
        if (!r.inWorld) continue;
        btRigidBody& body = *r.body;
        if (r.kinematicInWorld) {
            r.preStepVelocity = FromBt(body.getLinearVelocity());
            continue;
        }
        const auto c = b->constraints;
        const btVector3 linear(HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                               HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                               HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0 : 1);
        const btVector3 angular(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1);
        body.setLinearFactor(linear);
        body.setAngularFactor(angular);
        // Set on each step, so a change of useGravity or of the world's gravity takes effect at
        // the next one.
        body.setGravity(b->useGravity ? g : btVector3(0, 0, 0));
        // Taken before the simulation; WriteBack restores frozen axes from these values.
        r.preStepOrigin = body.getWorldTransform().getOrigin();
        r.preStepRotation = body.getWorldTransform().getRotation();
        if (body.getActivationState() == ISLAND_SLEEPING) {
            r.preStepVelocity = Vector3::zero();
            continue;
        }
        // Drag removes a share of the speed per step: with dt 0.02 and drag 5 the body keeps 0.9
        // of it. The lower limit of 0 stops a strong drag, here above 50, from reversing the
        // motion.
        const float keep = std::max(0.0f, 1.0f - dt * std::max(0.0f, b->drag));
        const float keepAngular = std::max(0.0f, 1.0f - dt * std::max(0.0f, b->angularDrag));
        body.setLinearVelocity(body.getLinearVelocity() * keep * linear);
        btVector3 w = body.getAngularVelocity() * keepAngular * angular;
        const float maxW = std::max(0.0f, b->maxAngularVelocity);
        if (w.length2() > maxW * maxW) w = w.normalized() * maxW;
        body.setAngularVelocity(w);
        // Collision callbacks report this speed, taken before contacts are solved, because
        // afterwards the impact has already been cancelled.
        r.preStepVelocity = FromBt(body.getLinearVelocity());
    }

    // With 0 substeps Bullet makes a single step of exactly dt and does not save up or interpolate
    // time.
    world_->stepSimulation(dt, 0, dt);

    for (Rigidbody* b : bodies_)
        if (b->physicsRecord().inWorld) WriteBack(*b);
    // Sent after every body is written back, so callbacks see the final poses of the step.
    GatherAndSendEvents();
}

// ---------------------------------------------------------------- events

namespace {

// The collider a contact point's part index names on a tag (a body's parts or a lone collider).
Collider* PartOf(const PhysicsTag* t, int index) {
    if (t->collider) return t->collider;
    const auto& parts = t->body->physicsRecord().builtParts;
    if (index >= 0 && index < static_cast<int>(parts.size())) return parts[static_cast<size_t>(index)];
    // An index that names no child is still clear when the body has a single part. Otherwise the
    // answer is null and GatherTouches skips the point.
    return parts.size() == 1 ? parts[0] : nullptr;
}

// A collider that still exists but has been unregistered does not count, so it gets no further
// events.
bool Live(const Ptr<Collider>& c) { return c && c->physicsRecord().registryIndex >= 0; }

// Contacts reach every behaviour of an active object, a disabled one included.
bool ReceivesContacts(const Behaviour& beh) { return beh.gameObject()->activeInHierarchy(); }

Vector3 VelocityOf(Collider* c) {
    Rigidbody* body = c->physicsRecord().body;
    return body ? body->physicsRecord().preStepVelocity : Vector3::zero();
}

// The behaviours that hear a collider's contacts: on its object, and on its body's object.
void CollectReceivers(Collider* self, std::vector<Ptr<Behaviour>>& receivers) {
    // Collected as handles before sending, because a callback may add, remove or destroy
    // components while the events go out. Colliders are left out although the cast may succeed for
    // them.
    receivers.clear();
    auto add = [&](GameObject* go) {
        for (const auto& comp : go->components())
            if (auto* beh = TypeMatch::Cast<Behaviour>(comp.get()); beh && !TypeMatch::Cast<Collider>(comp.get()))
                receivers.emplace_back(beh);
    };
    add(self->gameObject());
    // The body's object is added only if it is a different one; otherwise its behaviours would be
    // told twice.
    if (Rigidbody* body = self->physicsRecord().body; body && body->gameObject() != self->gameObject())
        add(body->gameObject());
}

void SendTrigger(World& world, const ContactEvent& e, Collider* other, const std::vector<Ptr<Behaviour>>& receivers) {
    static constexpr const char* kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    const Ptr<Collider> otherHandle(other);
    for (const auto& h : receivers) {
        Behaviour* beh = h.get();
        // Checked again for each receiver, since the one before it may have destroyed a behaviour
        // or either collider.
        if (!beh || !ReceivesContacts(*beh) || !Live(e.a) || !Live(e.b)) continue;
        world.Guard(kNames[static_cast<int>(e.kind)], beh, [&] {
            Collider* o = otherHandle.get();
            if (e.kind == ContactKind::Enter) beh->OnTriggerEnter(o);
            else if (e.kind == ContactKind::Stay) beh->OnTriggerStay(o);
            else beh->OnTriggerExit(o);
        });
    }
}

// `side` 0 tells a about b, 1 tells b about a (normals flipped).
// `col` is the step's reused collision record.
void SendCollision(World& world, const ContactEvent& e, int side, Collider* self, Collider* other,
                   const std::vector<Ptr<Behaviour>>& receivers, Collision& col) {
    static constexpr const char* kNames[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    Rigidbody* otherBody = other->physicsRecord().body;
    col.collider = other;
    col.rigidbody = otherBody;
    col.gameObject = other->gameObject();
    col.transform = otherBody ? otherBody->transform() : other->transform();
    // The other's velocity as seen from self: a body falling at -3 onto a static collider is told
    // +3, and the static side is told -3.
    col.relativeVelocity = VelocityOf(other) - VelocityOf(self);
    col.contacts.clear();
    if (e.contacts)
        for (ContactPoint cp : *e.contacts) {
            // The loop works on a copy of each point, so turning the normal leaves the event's
            // list as it is.
            if (side == 1) cp.normal = -cp.normal;
            cp.thisCollider = self;
            cp.otherCollider = other;
            col.contacts.push_back(cp);
        }
    for (const auto& h : receivers) {
        Behaviour* beh = h.get();
        if (!beh || !ReceivesContacts(*beh) || !Live(e.a) || !Live(e.b)) continue;
        world.Guard(kNames[static_cast<int>(e.kind)], beh, [&] {
            if (e.kind == ContactKind::Enter) beh->OnCollisionEnter(col);
            else if (e.kind == ContactKind::Stay) beh->OnCollisionStay(col);
            else beh->OnCollisionExit(col);
        });
    }
}

}  // namespace

// Turns Bullet's contact manifolds into one Touch per pair of colliders. Two compounds share
// contacts among many parts, so the points are sorted to their pairs one by one. A pair whose
// points are all too far apart makes no touch.
void PhysicsWorld::GatherTouches(ContactBuffers& buf) const {
    buf.touches.clear();
    size_t lists = 0;
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const PhysicsTag* t0 = TagOf(m->getBody0());
        const PhysicsTag* t1 = TagOf(m->getBody1());
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* c0 = PartOf(t0, pt.m_index0);
            Collider* c1 = PartOf(t1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->physicsRecord().trigger || c1->physicsRecord().trigger;
            // Bullet also keeps points that are close but not yet in contact. A gap of 0.005
            // counts as touching between solids, but a trigger needs a distance of 0 or less.
            if (pt.getDistance() > (trigger ? 0.0f : kCollisionSlop)) continue;
            const uint64_t key = PairKey(c0, c1);
            // Few pairs touch at once: the latest first, as a manifold's points share their pair.
            auto found = std::find_if(buf.touches.rbegin(), buf.touches.rend(), [key](const Touch& t) { return t.key == key; });
            Touch* f = found == buf.touches.rend() ? nullptr : &*found;
            if (!f) {
                // Lists from earlier steps are emptied and used again. A touch stores the list's
                // index, as a pointer would break when the outer vector grows.
                if (lists == buf.points.size()) buf.points.emplace_back();
                buf.points[lists].clear();
                const bool c0First = c0->GetInstanceID() < c1->GetInstanceID();
                f = &buf.touches.emplace_back(Touch{key, c0First ? c0 : c1, c0First ? c1 : c0, trigger, lists++});
            }
            // Trigger callbacks carry no contact points, so the pair keeps an empty list.
            if (trigger) continue;
            ContactPoint cp;
            // The surfaces may overlap or stand slightly apart, so the reported point lies midway
            // between them.
            cp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            const Vector3 normalOnB = FromBt(pt.m_normalWorldOnB);  // from c1 towards c0
            // Bullet's normal points towards c0. It is turned where needed so that it points
            // towards a, whichever order the manifold had.
            cp.normal = f->a == c0 ? normalOnB : -normalOnB;
            cp.separation = pt.getDistance();
            buf.points[f->points].push_back(cp);
        }
    }
}

void PhysicsWorld::GatherAndSendEvents() {
    // Taken for this step and handed back after (a callback that steps the world again gets fresh ones).
    std::unique_ptr<ContactBuffers> held = std::move(contactBuffers_);
    if (!held) held = std::make_unique<ContactBuffers>();
    ContactBuffers& buf = *held;
    GatherTouches(buf);

    // Enter or stay for the pairs touching now, exit for last step's pairs that no longer are, by key;
    // the pairs touching now are kept for the next step.
    std::sort(buf.touches.begin(), buf.touches.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    buf.events.clear();
    size_t i = 0, j = 0;
    while (i < buf.touches.size() || j < pairs_.size()) {
        // Walks two lists sorted by key in one pass: touches {1, 3} against last step's pairs {1,
        // 2} give stay for 1, exit for 2 and enter for 3. pairs_ stays sorted because it is made
        // from these events and PurgePairs keeps the order.
        const bool fromTouch = j == pairs_.size() || (i < buf.touches.size() && buf.touches[i].key <= pairs_[j].key);
        if (fromTouch) {
            const Touch& t = buf.touches[i];
            const bool known = j < pairs_.size() && pairs_[j].key == t.key;
            // A pair that changed between trigger and solid counts as new and gets an enter of the
            // new kind.
            const bool stay = known && pairs_[j].trigger == t.trigger;
            // Pointers to the lists are taken only now, when gathering is done and the outer
            // vector no longer grows.
            buf.events.push_back({t.key, stay ? ContactKind::Stay : ContactKind::Enter, t.trigger, Ptr<Collider>(t.a),
                                  Ptr<Collider>(t.b), &buf.points[t.points]});
            ++i;
            if (known) ++j;
        } else {
            const PairState& p = pairs_[j++];
            buf.events.push_back({p.key, ContactKind::Exit, p.trigger, p.a, p.b, nullptr});
        }
    }
    buf.nextPairs.clear();
    for (const ContactEvent& e : buf.events)
        if (e.kind != ContactKind::Exit) buf.nextPairs.push_back({e.key, e.a, e.b, e.trigger});
    // The new pairs must be in place before any callback runs. A callback that destroys a collider
    // then purges it from the list the next step will read.
    std::swap(pairs_, buf.nextPairs);

    if (World* world = World::Current()) {
        for (const ContactEvent& e : buf.events) {
            for (int side = 0; side < 2; ++side) {
                // The first side's callbacks may have destroyed a collider, so the second side is
                // checked again before the handles are used.
                if (!Live(e.a) || !Live(e.b)) break;
                Collider* self = side == 0 ? e.a.get() : e.b.get();
                Collider* other = side == 0 ? e.b.get() : e.a.get();
                CollectReceivers(self, buf.receivers);
                if (buf.receivers.empty()) continue;
                if (e.trigger)
                    SendTrigger(*world, e, other, buf.receivers);
                else
                    SendCollision(*world, e, side, self, other, buf.receivers, buf.collision);
            }
        }
    }
    // Nothing of this step stays held in the buffers (they keep their room).
    buf.events.clear();
    buf.receivers.clear();
    buf.nextPairs.clear();
    buf.collision.collider = nullptr;
    buf.collision.rigidbody = nullptr;
    buf.collision.gameObject = nullptr;
    buf.collision.transform = nullptr;
    buf.collision.contacts.clear();
    contactBuffers_ = std::move(held);
}

// ---------------------------------------------------------------- settings

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("Physics.IgnoreLayerCollision: layers must be 0-31 (got " + std::to_string(a) + ", " +
                   std::to_string(b) + ")");
        return;
    }
    if (ignore) {
        // Both rows change together to keep the matrix symmetric: ignoring layers 8 and 9 clears
        // bit 9 in row 8 and bit 8 in row 9.
        collisionMatrix_[a] &= ~(1u << b);
        collisionMatrix_[b] &= ~(1u << a);
    } else {
        collisionMatrix_[a] |= 1u << b;
        collisionMatrix_[b] |= 1u << a;
    }
    // Bodies resting on what changed must notice: wake every dynamic body.
    for (Rigidbody* body : bodies_)
            if (body->physicsRecord().inWorld && !body->physicsRecord().kinematicInWorld)
                body->physicsRecord().body->activate(true);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    // Layers out of range are reported as not ignored, without an error in the log.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !LayersCollide(a, b);
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Accepts(const Collider& c, int layerMask, QueryTriggerInteraction q) const {
    // Shifts as unsigned so that layer 31, the sign bit of the int mask, works like the rest. A
    // mask of 1 << 8 lets through layer 8 alone.
    if (!((static_cast<uint32_t>(layerMask) >> (c.gameObject()->layer() & 31)) & 1u)) return false;
    if (!c.physicsRecord().trigger) return true;
    switch (q) {
        case QueryTriggerInteraction::Collide: return true;
        case QueryTriggerInteraction::Ignore: return false;
        case QueryTriggerInteraction::UseGlobal: return queriesHitTriggers_;
    }
    return true;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction q, RaycastHit* hit) {
    // Refuses a direction shorter than about 1e-6, which cannot be normalized reliably, and a
    // negative or NaN distance.
    if (direction.sqrMagnitude() < 1e-12f || !(maxDistance >= 0)) return false;
    SyncFresh();
    const Vector3 d = direction.normalized();
    const float length = std::min(maxDistance, kFarRay);
    Collider* best = nullptr;
    // Shrinks with each hit and is passed on as the next test's limit, so later colliders only
    // count if they are as near or nearer.
    float bestDistance = length;
    Vector3 bestNormal;
    auto visit = [&](const btCollisionObject* o) {
        ForEachCollider(o, [&](Collider& c) {
            float t;
            Vector3 normal;
            if (!Accepts(c, layerMask, q) || !c.shape_.Raycast(origin, d, bestDistance, t, normal)) return;
            // At equal distance the lower instance id wins, so the result does not depend on the
            // order in which the broad phase visits objects.
            if (best && t == bestDistance && c.GetInstanceID() > best->GetInstanceID()) return;
            best = &c;
            bestDistance = t;
            bestNormal = normal;
        });
    };
    RayVisitor<decltype(visit)> visitor(ToBt(origin), ToBt(origin + d * length), visit);
    broadphase_->rayTest(ToBt(origin), ToBt(origin + d * length), visitor);
    if (!best) return false;
    if (hit) {
        Rigidbody* body = best->physicsRecord().body;
        hit->point = origin + d * bestDistance;
        hit->normal = bestNormal;
        hit->distance = bestDistance;
        hit->collider = best;
        hit->rigidbody = body;
        // A collider on a body reports the body's transform, not its own; hit->collider still
        // names the exact part.
        hit->transform = body ? body->transform() : best->transform();
    }
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction q) {
    std::vector<RaycastHit> hits;
    if (direction.sqrMagnitude() < 1e-12f || !(maxDistance >= 0)) return hits;
    SyncFresh();
    const Vector3 d = direction.normalized();
    const float length = std::min(maxDistance, kFarRay);
    auto visit = [&](const btCollisionObject* o) {
        ForEachCollider(o, [&](Collider& c) {
            float t;
            Vector3 normal;
            // Each collider is tested over the full length, since all hits are wanted, and gives
            // at most one hit.
            if (!Accepts(c, layerMask, q) || !c.shape_.Raycast(origin, d, length, t, normal)) return;
            Rigidbody* body = c.physicsRecord().body;
            RaycastHit h;
            h.point = origin + d * t;
            h.normal = normal;
            h.distance = t;
            h.collider = &c;
            h.rigidbody = body;
            h.transform = body ? body->transform() : c.transform();
            hits.push_back(std::move(h));
        });
    };
    RayVisitor<decltype(visit)> visitor(ToBt(origin), ToBt(origin + d * length), visit);
    broadphase_->rayTest(ToBt(origin), ToBt(origin + d * length), visitor);
    // The broad phase visits in no useful order. Hits at equal distance keep the order in which
    // they were found.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// Serves three kinds of call: with a list it collects every hit, with a span it fills as many
// entries as fit, and with neither it stops counting at one. The return value is the number
// counted.
int PhysicsWorld::Overlap(const WorldShape& query, int layerMask, QueryTriggerInteraction q,
                          std::vector<Collider*>* all, std::span<Collider*> limited) {
    SyncFresh();
    int count = 0;
    // A span of 4 gives a limit of 4, and an empty one gives 1. Once the limit is reached the
    // broad phase still goes on, but each further collider is passed over at once.
    const size_t limit = all ? SIZE_MAX : std::max<size_t>(limited.size(), 1);
    auto visit = [&](const btCollisionObject* o) {
        ForEachCollider(o, [&](Collider& c) {
            if (static_cast<size_t>(count) >= limit || !Accepts(c, layerMask, q)) return;
            // The bounds only suggest candidates, so the exact shapes decide here. A query that is
            // not a box is treated as a sphere.
            const bool hit = query.kind == WorldShape::Kind::Box
                                 ? c.shape_.OverlapsBox(query.center, query.halfExtents, query.rotation)
                                 : c.shape_.OverlapsSphere(query.center, query.radius);
            if (!hit) return;
            if (all) all->push_back(&c);
            else if (!limited.empty()) limited[static_cast<size_t>(count)] = &c;
            ++count;
        });
    };
    AabbVisitor<decltype(visit)> visitor(visit);
    broadphase_->aabbTest(ToBt(query.aabbMin), ToBt(query.aabbMax), visitor);
    return count;
}

}  // namespace engine
