/*
 * Holds the Bullet world of one stage and advances it by a fixed step. The constructor adds the
 * ground, whose triangles are worked out from the stage's height on request, and the solid props
 * of a circuit as a single shape. Other bodies join through GetDynamics, and gravity is kept in
 * world units and converted when it changes.
 */
#include "Runtime/World/Physics/PhysicsWorld.h"

#include "Runtime/World/Physics/Bullet.h"
#include "Runtime/World/Physics/RigidBody.h"

#include <deque>

namespace Korvane::Runtime {
namespace {

/// The stage's ground, cut into triangles wherever a body asks for them.
class GroundShape final : public btConcaveShape {
public:
    // Not the custom concave type: Bullet takes every shape of that type for its own distance field.
    explicit GroundShape(const Stage& stage) : Setting(stage) { m_shapeType = FAST_CONCAVE_MESH_PROXYTYPE; }

    // Called with a box in metres. Rounding down instead of towards zero matters left of the
    // origin: -0.5 metres lies in tile -1, not in tile 0.
    void processAllTriangles(btTriangleCallback* callback, const btVector3& low, const btVector3& high) const override {
        const auto tile = [](float metres) { return static_cast<int>(std::floor(metres / TileMetres)); };
        for (int x = tile(low.x()); x <= tile(high.x()); x++) {
            for (int z = tile(low.z()); z <= tile(high.z()); z++) {
                std::array corners{Corner(x, z), Corner(x, z + 1), Corner(x + 1, z), Corner(x + 1, z + 1)};
                // A tile is left out only when it lies wholly below the box. One above it is kept,
                // so that a body which has sunk still meets the ground.
                if (std::ranges::all_of(corners, [&](const btVector3& corner) { return corner.y() < low.y(); }))
                    continue;
                // Bullet reads three corners in a row, so the two calls use corners 0 to 2 and 1
                // to 3, which share the tile's diagonal.
                callback->processTriangle(&corners[0], 0, 0);
                callback->processTriangle(&corners[1], 0, 1);
            }
        }
    }

    // Bullet pairs the ground only with bodies whose boxes overlap this cube, so there is no
    // ground to hit beyond 2000 metres from the origin.
    void getAabb(const btTransform&, btVector3& low, btVector3& high) const override {
        high = {ReachMetres, ReachMetres, ReachMetres};
        low = -high;
    }
    void setLocalScaling(const btVector3&) override {}
    const btVector3& getLocalScaling() const override { return Scaling; }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Ground"; }

private:
    static constexpr float TileMetres = 2;
    static constexpr float ReachMetres = 2000;

    // Neighbouring tiles compute a shared corner from the same indices, so no gap opens between
    // them.
    btVector3 Corner(int x, int z) const {
        const Vector point = Vector{static_cast<float>(x), 0, static_cast<float>(z)} * (TileMetres * UnitsPerMetre);
        return ToMetres(point + VectorY * Setting.GroundHeight(point));
    }

    const Stage& Setting;
    btVector3 Scaling{1, 1, 1};
};

/// Every trunk and rock that a vehicle can reach, as one shape: a step costs time for each separate body.
class SceneryShape final : public btCompoundShape {
public:
    explicit SceneryShape(const Track& track) {
        for (const Scenery& prop : track.Props) {
            if (prop.SolidRadius <= 0 || std::abs(track.Locate(prop.Matrix.Translation).Offset) > Reach)
                continue;
            // Bullet takes half extents, so the cylinder reaches Height above the prop's origin
            // and as far below it.
            Posts.emplace_back(ToMetres(Vector{prop.SolidRadius, prop.Height, prop.SolidRadius}));
            addChildShape(ToMetres(prop.Matrix), &Posts.back());
        }
    }

private:
    static constexpr float Reach = 600;

    // The compound shape keeps bare pointers to its children. A deque never moves its elements
    // when it grows at the end, as a vector would.
    std::deque<btCylinderShape> Posts;
};

// When a pool is used up, Bullet allocates from the heap, so these sizes set the memory reserved
// up front and not a limit on contacts.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

} // namespace

// The order matters: Dynamics points to the four members before it, and Ground and Props must
// leave it while it still exists. Members are destroyed from last to first, which ensures both.
struct PhysicsWorld::Simulation {
    btDefaultCollisionConfiguration Configuration{SmallPools()};
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld Dynamics{&Dispatcher, &Broadphase, &Solver, &Configuration};
    std::optional<RigidBody> Ground;
    std::optional<RigidBody> Props;
};

PhysicsWorld::PhysicsWorld(const Stage& stage) : Setting(stage), Bullet(std::make_unique<Simulation>()) {
    // Bullet then skips the bounds of bodies that are not active, such as the ground and the
    // props, in each step.
    Bullet->Dynamics.setForceUpdateAllAabbs(false);
    Bullet->Ground.emplace(Bullet->Dynamics, BodyKind::Ground, std::make_unique<GroundShape>(stage));
    if (stage.Circuit)
        Bullet->Props.emplace(Bullet->Dynamics, BodyKind::Scenery, std::make_unique<SceneryShape>(*stage.Circuit));
    SetGravity(UsualGravity);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(float gravity) {
    if (gravity == Gravity)
        return;
    Gravity = gravity;
    Bullet->Dynamics.setGravity(ToMetres(VectorY * -gravity));
}

void PhysicsWorld::Step() {
    // With 0 substeps Bullet advances by exactly the time given, instead of saving up time and
    // interpolating.
    Bullet->Dynamics.stepSimulation(StepTime, 0);
}

btDynamicsWorld& PhysicsWorld::GetDynamics() {
    return Bullet->Dynamics;
}

} // namespace Korvane::Runtime
