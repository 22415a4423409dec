/*
 * Moves a vehicle by its own handling and leaves gravity and the collision with scenery to Bullet.
 * Drive turns heading, throttle and springs into one velocity and gives it to a sphere, the
 * bumper; once the world has stepped, Settle reads back place and velocity, feels the ground anew
 * and tilts the vehicle. Drive relies on the ground that the last Settle, or the constructor, has
 * felt, so the two must take turns around each step.
 */
#include "Runtime/World/Physics/Chassis.h"

#include "Runtime/World/Physics/Bullet.h"

namespace Korvane::Runtime {
namespace {

constexpr float BumperRadius = 5;
constexpr Vector BumperCentre{0, 7, 0};

constexpr float BrakeDeceleration = 300;
constexpr float BoostPowerFactor = 1.4F;
/// Hills count for less than they should, so that none stops a vehicle.
constexpr float SlopePull = 0.45F;
constexpr float RoughWithin = 25;

/// Keys are on or off, so the lock builds up over a moment, and lets go sooner.
constexpr float SteerInRate = 7;
constexpr float SteerOutRate = 16;
constexpr float BrakeTurnBonus = 0.25F;
constexpr float FullTurnSpeed = 90;
constexpr float AirControl = 0.55F;
constexpr float SlideDrag = 1.6F;

// With the steering let go, a vehicle that is nearly in line with the road lines up with it. Off the road, one that
// is heading further out is turned along it.
constexpr float LineUpAngle = 0.3F;
constexpr float LineUpRate = 1;
constexpr float TurnBackRate = 1.5F;

constexpr float SpringDamping = 15;
constexpr float LandingLoss = 0.0022F;

} // namespace

// Forward is against the matrix's Direction. An Up that leans too far, with a Y of 0.5 or less, is
// replaced by the vertical, as GetMatrix divides by Up.Y. Ground comes last because FeelGround
// reads Shape, Position and Heading.
Chassis::Chassis(PhysicsWorld& world, const VehicleDefinition& definition, const Matrix34& matrix)
    : World(world), Shape(definition.Shape), Tuning(definition.Tuning),
      Bumper(world.GetDynamics(), BodyKind::Bumper, std::make_unique<btSphereShape>(BumperRadius / UnitsPerMetre),
             Tuning.Mass, matrix),
      Position(matrix.Translation), Up(matrix.Up.Y > 0.5F ? matrix.Up : VectorY), Heading(HeadingOf(-matrix.Direction)),
      Ground(FeelGround()) {}

Matrix34 Chassis::GetMatrix() const {
    const Vector forward = ForwardOf(Heading);
    // Lowers or lifts the level forward until it is square to Up: for a nose-up tilt its dot
    // product with Up is negative, so the term adds height. The heading seen from above stays the
    // same.
    return Standing(Position, forward - VectorY * (forward.Dot(Up) / Up.Y), Up);
}

void Chassis::Drive(const Controls& controls) {
    float speed = Level(Velocity).Length();
    Turn(controls, speed);

    // The course follows the heading as fast as the tyres allow; the angle between them is the slide.
    const float slide = speed > 1 ? WrapAngle(HeadingOf(Velocity) - Heading) : 0;
    // What Follow leaves of the slide is added to the heading, so more grip brings the course
    // round sooner. At a speed of 1 or less the slide counts as 0, since so small a velocity has
    // no useful direction.
    const float grip = Tuning.Grip * (IsOnGround() ? 1 : AirControl);
    const float course = Heading + Follow(slide, 0.0F, grip);
    if (IsOnGround()) {
        // At a speed of 200, a slide of 0.5 costs 200 * 1.6 * 0.25 = 80 units a second squared.
        // The cap on the square limits the loss in a wide slide, and the floor of 0 below keeps
        // brakes from driving the vehicle backwards.
        const float scrub = speed * SlideDrag * std::min(Square(slide), 2.0F);
        speed = std::max(0.0F, speed + (GetAcceleration(controls, speed) - scrub) * StepTime);
    }
    // Only the level part is made anew. The vertical speed carries over, so that gravity, which
    // Bullet adds in its step, and the springs can work against each other.
    Velocity = ForwardOf(course) * speed + VectorY * Velocity.Y;
    Velocity.Y += GetSpringAcceleration() * StepTime;

    // Written before each step, so that changes made through Shift and SetVelocity reach Bullet
    // too.
    Bumper.SetMatrix(MatrixIdentity.Translate(Position + BumperCentre));
    Bumper.SetVelocity(Velocity);
}

// Velocity still holds what Drive asked for, so the level speed missing after the step is what
// scenery took. It is measured before BottomOut, which keeps a hard landing from counting as a
// collision.
float Chassis::Settle() {
    const float speedBefore = Level(Velocity).Length();
    Position = Bumper.GetMatrix().Translation - BumperCentre;
    Velocity = Bumper.GetVelocity();
    const float impact = speedBefore - Level(Velocity).Length();

    Ground = FeelGround();
    BottomOut();
    if (IsOnGround()) {
        // The vertical less the gradient is the normal of the slope: with a rise of 0.5 ahead, Up
        // leans back by 0.5 for each unit of height.
        Up = Follow(Up, (VectorY - Ground.Gradient).Normalize(), 22);
    } else {
        // In the air the nose follows the flight, a little high.
        const float climb = std::clamp(Velocity.Y / std::max(speedBefore, FullTurnSpeed), -0.6F, 0.6F);
        Up = Follow(Up, (VectorY - ForwardOf(Heading) * (0.6F * climb + 0.08F)).Normalize(), 4);
    }
    return impact;
}

// The height is the mean under front and rear. With 12 in front, 8 behind and a reach of 10, it is
// 10 and the slope ahead is (12 - 10) / 10 = 0.2; 9 on the right gives -0.1 across. Without a
// circuit the roughness stays 0 and RoadHeading empty, which also turns the steering help off.
Chassis::Footing Chassis::FeelGround() const {
    const Stage& stage = World.GetStage();
    const Vector forward = ForwardOf(Heading);
    const Vector right = RightOf(forward);
    const float reach = Shape.Wheelbase / 2;
    const float front = stage.GroundHeight(Position + forward * reach);
    const float rear = stage.GroundHeight(Position - forward * reach);

    Footing footing{.Height = (front + rear) / 2};
    const float beside = stage.GroundHeight(Position + right * reach);
    footing.Gradient = (forward * (front - footing.Height) + right * (beside - footing.Height)) / reach;
    if (stage.Circuit) {
        const TrackPosition position = stage.Circuit->Locate(Position);
        const TrackSample road = stage.Circuit->SampleAt(position.Distance);
        // 0 up to the road's edge and 1 from 25 units beyond it.
        footing.Roughness = SmoothStep(0, RoughWithin, std::abs(position.Offset) - road.HalfWidth);
        footing.RoadHeading = HeadingOf(road.Forward);
        footing.RoadSide = std::copysign(1.0F, position.Offset);
    }
    return footing;
}

void Chassis::Turn(const Controls& controls, float speed) {
    const bool lettingGo = std::abs(controls.Steer) < std::abs(Steering);
    // A change from full left straight to full right is no letting go, so it runs at the slower
    // rate.
    Steering = Follow(Steering, controls.Steer, lettingGo ? SteerOutRate : SteerInRate);

    float rate = Steering * Tuning.TurnRate * (1 + BrakeTurnBonus * controls.Brake);
    if (controls.Boost)
        rate *= BoostTurnFactor;
    if (!IsOnGround())
        rate *= AirControl;
    // Under power even a vehicle that stands against a tree can be turned away from it.
    const float mobility = std::max(std::min(1.0F, speed / FullTurnSpeed), (controls.Throttle - controls.Brake) / 2);
    // At a standstill, full throttle gives a mobility of 0.5, and without throttle the vehicle
    // cannot turn at all. Coasting at 45 also gives 0.5, and from 90 on it is 1.
    Heading = WrapAngle(Heading + (rate + GetSteeringHelp()) * mobility * StepTime);
}

float Chassis::GetSteeringHelp() const {
    if (!Ground.RoadHeading)
        return 0;
    const float askew = WrapAngle(Heading - *Ground.RoadHeading);
    const float handsOff = 1 - std::abs(Steering);
    // Off the road the help acts only on a heading that points outwards by less than a right
    // angle. On full roughness 0.4 askew gives a turn of -0.6 a second; steering outwards weakens
    // that, down to nothing at full lock, while steering back leaves it whole.
    if (Ground.Roughness > 0) {
        const bool leaving = askew * Ground.RoadSide > 0 && std::abs(askew) < Pi / 2;
        const bool meaningTo = Steering * Ground.RoadSide > 0;
        return leaving ? -askew * TurnBackRate * Ground.Roughness * (meaningTo ? handsOff : 1) : 0;
    }
    return std::abs(askew) < LineUpAngle ? -askew * LineUpRate * handsOff : 0;
}

float Chassis::GetAcceleration(const Controls& controls, float speed) const {
    const float roughSpeedShare = Mix(0.56F, 0.72F, Tuning.Suspension);
    const bool boosting = controls.Boost && controls.Brake < 0.5F;
    const float topSpeed =
        Tuning.TopSpeed * (boosting ? BoostSpeedFactor : 1) * Mix(1.0F, roughSpeedShare, Ground.Roughness);
    const float power = Tuning.Acceleration * (boosting ? BoostPowerFactor : 1);
    const float climb = std::clamp(Ground.Gradient.Dot(ForwardOf(Heading)), -1.0F, 1.0F);
    // Drag grows with the square of the speed: at full throttle half the top speed leaves three
    // quarters of the power, and the top speed leaves none. Rough ground therefore slows a vehicle
    // by lowering its top speed.
    return power * (controls.Throttle - Square(speed / topSpeed)) - controls.Brake * BrakeDeceleration -
           climb * World.GetGravity() * SlopePull;
}

float Chassis::GetSpringAcceleration() const {
    if (!IsOnGround())
        return 0;
    // At rest the springs are squeezed by their travel and just carry the weight.
    const float squeeze = 1 - (Position.Y - Ground.Height) / SuspensionTravel;
    // Measured against the slope: at 100 up a gradient of 0.2, a vertical speed of 20 just follows
    // the ground and is not damped.
    const float rising = Velocity.Y - Ground.Gradient.Dot(Velocity);
    // Springs push but never pull, or they would hold a vehicle down at a crest.
    return std::max(0.0F, squeeze * World.GetGravity() - rising * SpringDamping);
}

void Chassis::BottomOut() {
    const float lowest = Ground.Height - SuspensionTravel;
    if (Position.Y >= lowest)
        return;
    Position.Y = lowest;
    // The speed into the ground, taken before Velocity changes. A blow of 100 with a Suspension of
    // 0.6 costs 100 * 0.0022 * 0.5 = 11 percent of the level speed, and no blow costs more than
    // half. Adding the blow to the vertical speed makes it follow the slope.
    const float blow = std::max(0.0F, Ground.Gradient.Dot(Velocity) - Velocity.Y);
    const float kept = 1 - std::min(0.5F, blow * LandingLoss * (1.1F - Tuning.Suspension));
    Velocity = Level(Velocity) * kept + VectorY * (Velocity.Y + blow);
}

} // namespace Korvane::Runtime
