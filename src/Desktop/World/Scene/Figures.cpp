/*
 * Turns the snapshot's vehicles, riders and props into lists of meshes with a matrix each. Every
 * `Assemble` gets its model from `Load`, which keeps it for later calls, and the lists point into
 * those kept models. Models come in fixed sizes, so bodies and wheels are scaled to the vehicle's
 * shape, while forks, arms and limbs are stretched between the points they have to join.
 */
#include "Desktop/World/Scene/Figures.h"

#include "Desktop/World/Scene/Props.h"

namespace Korvane::Desktop {
namespace {

using namespace Runtime;

/// The sizes that the models of a kind of vehicle are made for.
struct Pattern {
    float Wheelbase;
    float WheelRadius;
    float SeatHeight;
};
constexpr Pattern BikePattern{14.5F, 3.5F, 9.3F};
constexpr Pattern QuadPattern{12.6F, 3, 8.4F};

constexpr Vector ForkCrown{0, -0.9F, -0.5F}; ///< From the middle of the handlebar.
constexpr float ForkLength = 8.3F;
constexpr Vector SwingArmPivot{0, 4.4F, 1.4F};
constexpr float SwingArmLength = 6;
constexpr float WishboneRoot = 3.6F;
constexpr float WishboneLength = 4.8F;

constexpr int RiderSkins = 8;

/// For a part that is modelled upwards from its origin: stretches it from one point to another.
Matrix34 Spanning(Vector from, Vector to, float modelLength, Vector right) {
    // `right` need only be roughly across: the axes are made square to `along` again. The Y axis
    // alone is stretched, so a part 8.3 long that spans 9.96 gets 1.2 times longer but no thicker.
    // The two points must differ, and `right` must not lie along the line between them.
    const Vector along = from.DirectionTo(to);
    const Vector direction = right.Cross(along).Normalize();
    return {along.Cross(direction), (to - from) / modelLength, direction, from};
}

void AddBikeLinks(Figure& figure, const Model& model, const VehicleView& bike, const Matrix34& body,
                  const Matrix34& handlebar) {
    const Matrix34& front = bike.Wheels[0].Matrix;
    const Matrix34& rear = bike.Wheels[1].Matrix;
    // The crown is taken in the handlebar's turned space, so the top of the fork follows the
    // steering.
    figure.push_back(
        {&model["Fork"], Spanning(front.Translation, handlebar.TransformPoint(ForkCrown), ForkLength, front.Right)});
    // `body` already holds the seat's lift and the stretched wheelbase, so the pivot stays on the
    // model's frame whatever the shape.
    figure.push_back({&model["SwingArm"],
                      Spanning(rear.Translation, body.TransformPoint(SwingArmPivot), SwingArmLength, rear.Right)});
}

void AddQuadLinks(Figure& figure, const Model& model, const VehicleView& quad) {
    for (const WheelView& wheel : quad.Wheels) {
        const Vector hub = wheel.Matrix.Translation;
        const Vector place = quad.Body.Inverse().TransformPoint(hub);
        const Vector root = quad.Body.TransformPoint({0, WishboneRoot, place.Z});
        // Changes sign with the side. On either side the model's Z axis then points up; with one
        // sign for both, the wishbones of one side would be upside down.
        const Vector across = quad.Body.Direction * std::copysign(1.0F, -place.X);
        figure.push_back({&model["Wishbone"], Spanning(hub, root, WishboneLength, across)});
    }
}

} // namespace

Figure Figures::Assemble(const VehicleView& vehicle, Detail detail) {
    const VehicleDefinition& definition = *vehicle.Definition;
    const VehicleShape& shape = definition.Shape;
    const Paint& paint = definition.GetPaint(vehicle.Skin);
    // The paint is not part of the key in `Load`. That holds as long as it follows from the
    // definition and the skin alone, which are.
    const Model& model =
        Load("Vehicles/" + definition.ID, {detail, vehicle.Skin, {{"body", paint.Body}, {"trim", paint.Trim}}});

    const bool bike = definition.Kind == VehicleKind::Bike;
    const Pattern& pattern = bike ? BikePattern : QuadPattern;
    const auto within = [&](Vector point) { return vehicle.Body * MatrixIdentity.Translate(point); };
    // A seat at 9.8 on a bike made for 9.3 lifts the body by 0.5, and a wheelbase of 15.95 against
    // 14.5 lengthens it by a tenth. The handlebar goes through `within` and is not stretched.
    const Matrix34 body =
        within(VectorY * (shape.Seat.Y - pattern.SeatHeight)).ScaleLocal({1, 1, shape.Wheelbase / pattern.Wheelbase});
    const Matrix34 handlebar = within({0, shape.Grip.Y, shape.Grip.Z}).RotateLocal(VectorY, -vehicle.SteerAngle);

    Figure figure{{&model["Body"], body}, {&model["Handlebar"], handlebar}};
    // Even places are front wheels and odd ones rear wheels, an order that the links and the dust
    // rely on too.
    for (std::size_t i = 0; i < static_cast<std::size_t>(vehicle.WheelCount); i++)
        figure.push_back({&model[i % 2 == 0 ? "FrontWheel" : "RearWheel"],
                          vehicle.Wheels[i].Matrix.ScaleLocal(VectorOne * (shape.WheelRadius / pattern.WheelRadius))});
    if (bike)
        AddBikeLinks(figure, model, vehicle, body, handlebar);
    else
        AddQuadLinks(figure, model, vehicle);
    return figure;
}

Figure Figures::Assemble(const RiderView& rider, Detail detail) {
    using enum Joint;
    // Wrapped before it reaches the key, so skins 1 and 9 share one loaded model.
    const Model& model = Load("Riders/Player0" + std::to_string(rider.Model), {detail, rider.Skin % RiderSkins});
    const Skeleton& pose = rider.Pose;
    Figure figure{{&model["Torso"], pose.Torso}, {&model["Head"], pose.Head}};
    // A limb's parts are turned so that its middle joint is a hinge about their X.
    const auto addLimb = [&](const char* upper, const char* lower, Joint root, Joint middle, Joint end, float bone) {
        // The cross product stands square to both bones but vanishes when the limb is straight;
        // the torso's right then decides. Both parts get the same hinge, so they do not twist
        // against each other at the joint.
        const Vector hinge = (pose[end] - pose[middle]).Cross(pose[middle] - pose[root]) + pose.Torso.Right;
        figure.push_back({&model[upper], Spanning(pose[root], pose[middle], bone, hinge)});
        figure.push_back({&model[lower], Spanning(pose[middle], pose[end], bone, hinge)});
    };
    addLimb("UpperArm", "Forearm", LeftShoulder, LeftElbow, LeftWrist, Skeleton::ArmBoneLength);
    addLimb("UpperArm", "Forearm", RightShoulder, RightElbow, RightWrist, Skeleton::ArmBoneLength);
    addLimb("Thigh", "Shin", LeftHip, LeftKnee, LeftAnkle, Skeleton::LegBoneLength);
    addLimb("Thigh", "Shin", RightHip, RightKnee, RightAnkle, Skeleton::LegBoneLength);
    return figure;
}

Figure Figures::Assemble(const MeshView& prop, const Track* track, Detail detail) {
    if (prop.Kind == MeshKind::PhotoCamera)
        return {{&Load("Camera", {detail})["Camera"], prop.Matrix}};
    const Mesh& marker = Load("CheckpointModel", {detail})["Marker"];
    if (!track)
        return {{&marker, prop.Matrix}};
    // The marker is fitted to the road's width at the nearest place on the track, so one model
    // serves roads of any width.
    const float distance = track->Locate(prop.Matrix.Translation).Distance;
    return {{&marker, FitToRoad(prop.Matrix, track->SampleAt(distance).HalfWidth)}};
}

const Model& Figures::Load(const std::string& name, const ModelOptions& options) {
    // Reads the file only when the key is new. Nodes of a `std::map` stay where they are as it
    // grows, which keeps the pointers in earlier figures good; a container that moves its elements
    // would break them.
    return Models.try_emplace({name, options.Skin, options.Level}, Files, "Models/" + name + ".qvm", options)
        .first->second;
}

} // namespace Korvane::Desktop
