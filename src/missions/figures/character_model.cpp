/*
 * Builds a low-polygon figure from a look and poses it for a walk. The constructor makes one mesh
 * per limb, each modelled around its own joint, with the hair, headgear, weapon and shield built
 * into the head and arms. Pose then swings every limb about its joint, turns the figure to its
 * heading and merges everything into one mesh. The limbs themselves stay unchanged, so any phase
 * can be asked for in any order.
 */
#include "missions/figures/character_model.h"

#include <cmath>

#include <glm/mat3x3.hpp>

#include "missions/figures/figure_look.h"

namespace tolvane {
namespace {

using Limb = CharacterModel::Limb;

constexpr float HeadRadius = 0.33f;
constexpr float TorsoHeight = 0.56f;
// Measured from the shoulder. The weapon and the shield are both placed from this point, so moving
// it moves them too.
constexpr Vec3 Hand{0, -0.34f, 0.12f};
/// Along x: the figure faces the viewer, so its right is the viewer's left.
constexpr float Right = -1, Left = 1;

// Sizes that differ between builds. The leg length is also the height of the hips, on which torso,
// arms, head and cape are stacked.
struct Proportions {
    float legLength;
    float chestRadius;
};

Proportions ProportionsOf(FigureBuild build) {
    switch (build) {
        case FigureBuild::Slim: return {0.46f, 0.22f};
        case FigureBuild::Broad: return {0.48f, 0.34f};
        case FigureBuild::Short: return {0.28f, 0.32f};
        default: return {0.46f, 0.26f};
    }
}

// The head and what is on it are modelled around the head's centre.

void AddHair(Mesh& head, const FigureLook& look) {
    // The pairs give a position along the axis, from 0 at the first point to 1 at the second, and
    // the radius there. The beard comes before the check for baldness, so a bald figure can have
    // one.
    if (look.beard)
        head.AddTurned({0, -0.1f, 0.17f}, {0, -0.6f, 0.32f}, {{0, 0.25f}, {0.4f, 0.23f}, {1, 0.04f}}, look.hair, 6,
                       0.8f);
    if (look.hairStyle == FigureHair::Bald) return;
    // Under a hood only a fringe at the front is made; long hair and a ponytail are left out.
    if (look.headgear == FigureHeadgear::Hood) return head.AddBall({0, 0.19f, 0.19f}, {0.22f, 0.09f, 0.15f}, look.hair);

    head.AddBall({0, 0.09f, -0.08f}, {0.37f, 0.32f, 0.35f}, look.hair, 8);
    if (look.hairStyle == FigureHair::Long) {
        head.AddTurned({0, 0.05f, -0.12f}, {0, -0.52f, -0.22f}, {{0, 0.37f}, {0.6f, 0.35f}, {1, 0.2f}}, look.hair, 8,
                       0.68f);
    } else if (look.hairStyle == FigureHair::Ponytail) {
        head.AddBall({0, 0.43f, -0.14f}, Vec3(0.14f), look.hair);
        head.AddTurned({0, 0.42f, -0.26f}, {0, -0.1f, -0.55f}, {{0, 0.06f}, {0.4f, 0.12f}, {1, 0}}, look.hair, 6);
    }
}

void AddHelmet(Mesh& head, const FigureLook& look) {
    head.AddTurned({0, 0.12f, -0.02f}, {0, 0.5f, -0.06f}, {{0, 0.39f}, {0.45f, 0.36f}, {0.82f, 0.22f}, {1, 0}},
                   look.steel);
    // The band's radius of 0.41 lies just outside the shell's 0.39, so the shell does not hide it.
    head.AddTurned({0, 0.1f, -0.02f}, {0, 0.18f, -0.03f}, {{0, 0.41f}, {1, 0.41f}}, look.accent);
    head.AddCone({0, 0.45f, -0.06f}, {0, 0.64f, -0.08f}, 0.07f, look.accent);
}

void AddHorns(Mesh& head, const FigureLook& look) {
    for (const float side : {Left, Right}) {
        const Vec3 bend(side * 0.48f, 0.42f, 0.02f);
        // The profile runs to 1.1, a little beyond the bend, so that it overlaps the cone that
        // continues the horn.
        head.AddTurned({side * 0.24f, 0.24f, 0}, bend, {{0, 0.11f}, {1.1f, 0.085f}}, look.bone, 6);
        head.AddCone(bend, {side * 0.44f, 0.74f, 0.12f}, 0.09f, look.bone);
    }
}

void AddCrown(Mesh& head, const FigureLook& look) {
    constexpr int Points = 7;
    head.AddTurned({0, 0.27f, -0.04f}, {0, 0.38f, -0.05f}, {{0, 0.32f}, {1, 0.32f}}, look.accent);
    for (int point = 0; point < Points; ++point) {
        // The points are spread evenly, about 51 degrees apart, and point 0 is at the front of the
        // head.
        const float angle = 2 * Pi * static_cast<float>(point) / Points;
        const Vec3 outward(std::sin(angle), 0, std::cos(angle));
        // The cones stand on a circle of 0.24 and are 0.08 wide, so their outer edge meets the
        // band's radius of 0.32.
        const Vec3 base = outward * 0.24f + Vec3(0, 0.36f, -0.05f);
        head.AddCone(base, base + outward * 0.08f + Vec3(0, 0.24f, 0), 0.08f, look.accent);
    }
}

void AddHeadgear(Mesh& head, const FigureLook& look) {
    // Brimmed hats sit back, so that the face shows from above.
    constexpr Vec3 Brim{0, 0.22f, -0.05f};
    switch (look.headgear) {
        case FigureHeadgear::None: return;
        case FigureHeadgear::Helmet: return AddHelmet(head, look);
        case FigureHeadgear::Horns: return AddHorns(head, look);
        case FigureHeadgear::HornedHelmet: AddHelmet(head, look); return AddHorns(head, look);
        case FigureHeadgear::Crown: return AddCrown(head, look);
        case FigureHeadgear::Hood:
            head.AddBall({0, 0.04f, -0.11f}, {0.42f, 0.41f, 0.38f}, look.torso, 8);
            return head.AddCone({0, 0.2f, -0.2f}, {0, 0.42f, -0.6f}, 0.22f, look.torso);
        case FigureHeadgear::WizardHat:
            head.AddTurned(Brim, {0, 0.82f, -0.24f}, {{0, 0.54f}, {0.08f, 0.33f}, {0.55f, 0.17f}, {1, 0}}, look.accent);
            // Shares the hat's axis, so positions match. At 0.08 the band measures 0.35 against
            // the hat's 0.33 and therefore shows.
            return head.AddTurned(Brim, {0, 0.82f, -0.24f}, {{0.08f, 0.35f}, {0.2f, 0.31f}}, look.brass);
        case FigureHeadgear::StrawHat:
            return head.AddTurned(Brim, {0, 0.58f, -0.16f}, {{0, 0.6f}, {1, 0}}, look.accent, 10);
        case FigureHeadgear::Cap:
            head.AddTurned(Brim, {0, 0.52f, -0.14f}, {{0, 0.52f}, {0.2f, 0.34f}, {1, 0.26f}}, look.torso);
            return head.AddTurned({0.24f, 0.34f, 0.1f}, {0.36f, 0.74f, -0.4f}, {{0, 0.02f}, {0.6f, 0.11f}, {1, 0}},
                                  look.bone, 4);
        case FigureHeadgear::Headband:
            head.AddTurned({0, 0.12f, -0.04f}, {0, 0.22f, -0.05f}, {{0, 0.395f}, {1, 0.385f}}, look.accent);
            return head.AddCone({0.2f, -0.1f, -0.58f}, {0.05f, 0.18f, -0.38f}, 0.08f, look.accent);
    }
}

Mesh Head(const FigureLook& look) {
    Mesh head;
    head.AddBall({0, 0, 0}, {HeadRadius + 0.01f, HeadRadius, HeadRadius}, look.skin, 8);
    for (const float side : {Left, Right}) {
        // At this distance from the middle the head's surface lies at a depth of about 0.30, so
        // pieces centred at 0.295 are partly sunk in and still stand out.
        head.AddTurned({side * 0.135f, -0.075f, 0.295f}, {side * 0.135f, 0.06f, 0.295f},
                       {{0, 0.02f}, {0.3f, 0.048f}, {0.7f, 0.048f}, {1, 0.02f}}, look.ink, 4);
    }
    AddHair(head, look);
    AddHeadgear(head, look);
    return head;
}

/// Modelled around the shoulder. Blades and heads are wide both ways, to show from any side.
void AddWeapon(Mesh& arm, const FigureLook& look, float side) {
    // The side mirrors the outward lean, so a weapon in the left hand tilts the other way. Both
    // directions have length 1, which lets the lengths below be given in model units.
    const Vec3 raised = Normalized(Vec3(side * 0.34f, 0.8f, 0.55f)), upright = Normalized(Vec3(side * 0.17f, 1, 0.2f));
    const auto blade = [&](float length, float radius) {
        arm.AddTurned(Hand, Hand + raised * length, {{0.15f, radius}, {0.8f, radius}, {1, 0}}, look.steel, 4);
        // This axis is 1 long whatever the blade's length, so the guard stays between 0.08 and
        // 0.14 from the hand for swords and daggers alike.
        arm.AddTurned(Hand, Hand + raised, {{0.08f, radius * 2}, {0.14f, radius * 2}}, look.brass, 4);
    };
    // Adds the rod, which also reaches below the hand, and returns its upper end for the head to
    // be attached.
    const auto shaft = [&](Vec3 direction, float below, float above) {
        arm.AddRod(Hand - direction * below, Hand + direction * above, 0.04f, look.wood);
        return Hand + direction * above;
    };
    // At right angles to the weapon, so that axe and hammer heads lie across the shaft. The second
    // vector is level while the weapon points upward, so the two are never parallel and the
    // product can be normalised.
    const Vec3 edge = Normalized(glm::cross(raised, Vec3(-1, 0, side * 0.7f)));
    switch (look.weapon) {
        case FigureWeapon::None: return;
        case FigureWeapon::Sword: return blade(0.85f, 0.08f);
        case FigureWeapon::Daggers: return blade(0.48f, 0.065f);
        case FigureWeapon::Axe: {
            const Vec3 top = shaft(raised, 0.15f, 0.75f) - raised * 0.14f;
            // Wide at both ends and narrow in the middle, which gives a double-bladed head 0.54
            // across.
            return arm.AddTurned(top - edge * 0.27f, top + edge * 0.27f, {{0, 0.2f}, {0.5f, 0.06f}, {1, 0.2f}},
                                 look.steel, 4);
        }
        case FigureWeapon::Hammer: {
            const Vec3 top = shaft(raised, 0.15f, 0.62f);
            return arm.AddRod(top - edge * 0.2f, top + edge * 0.2f, 0.15f, look.steel);
        }
        case FigureWeapon::Staff: return arm.AddBall(shaft(upright, 0.45f, 0.95f), Vec3(0.13f), look.accent);
        case FigureWeapon::Spear: {
            const Vec3 top = shaft(upright, 0.45f, 0.9f);
            return arm.AddTurned(top, top + upright * 0.36f, {{0, 0.03f}, {0.25f, 0.11f}, {1, 0}}, look.steel, 4);
        }
        case FigureWeapon::Bow: {
            const Vec3 belly(side * 0.14f, 0, 0.18f);
            // Each pass makes one half of the bow, upper or lower. The two string pieces meet
            // behind the grip and form a straight line from tip to tip.
            for (const float end : {-1.0f, 1.0f}) {
                const Vec3 bend = Hand + belly * 0.8f + upright * (0.28f * end);
                const Vec3 tip = Hand - belly * 0.2f + upright * (0.54f * end);
                arm.AddRod(Hand + belly, bend, 0.045f, look.wood);
                arm.AddRod(bend, tip, 0.035f, look.wood);
                arm.AddRod(tip, Hand - belly * 0.2f, 0.012f, look.bone);
            }
        }
    }
}

Limb Arm(const FigureLook& look, Vec3 shoulder, float side) {
    // The right hand holds the weapon; daggers fill the left one as well.
    const bool armed = side == Right || look.weapon == FigureWeapon::Daggers;
    const bool shielded = side == Left && look.shield;
    // The shoulder is given for the positive side and mirrored here. The sign of the swing sets
    // the two arms against each other, and a weapon or shield cuts it from 38 to 14 degrees.
    Limb arm{.joint = shoulder * Vec3(side, 1, 1), .swing = side * (armed || shielded ? 14.0f : 38.0f)};
    arm.mesh.AddTurned({0, 0.06f, 0}, Hand, {{0, 0.06f}, {0.2f, 0.115f}, {0.85f, 0.08f}}, look.torso, 6);
    arm.mesh.AddBall(Hand, Vec3(0.09f), look.skin, 5);
    if (armed) AddWeapon(arm.mesh, look, side);
    if (shielded) {
        // The outward offset is a plain positive x, which is right because a shield is carried
        // only on the left.
        const Vec3 grip = Hand + Vec3(0.08f, 0.08f, 0.04f), front = grip + Vec3(0.12f, 0, 0.1f);
        arm.mesh.AddTurned(grip, front, {{0, 0.29f}, {0.3f, 0.29f}}, look.steel);
        // Reaches from -0.05 to past 0.35, beyond the steel disc's 0 to 0.3, so the colour shows
        // on both faces.
        arm.mesh.AddTurned(grip, front, {{-0.05f, 0.23f}, {0.35f, 0.23f}, {0.7f, 0}}, look.accent);
        arm.mesh.AddTurned(grip, front, {{0.5f, 0.09f}, {1, 0}}, look.steel, 6);
    }
    return arm;
}

Limb Leg(const FigureLook& look, Proportions body, float side) {
    // The swing has the opposite sign to the arm's, so arm and leg of the same side move against
    // each other.
    Limb leg{.joint = {side * body.chestRadius * 0.48f, body.legLength, 0}, .swing = -side * 38};
    leg.mesh.AddTurned({0, 0, 0}, {0, 0.1f - body.legLength, 0}, {{0, 0.115f}, {1, 0.09f}}, look.legs, 6);
    // The leg length cancels out against the joint's height: the sole ends at 0.085 - 0.095 =
    // -0.01 for every build, so all figures stand on the same ground.
    leg.mesh.AddBall({0, 0.085f - body.legLength, 0.05f}, {0.11f, 0.095f, 0.17f}, look.wood);
    return leg;
}

Limb Torso(const FigureLook& look, Proportions body) {
    constexpr float Depth = 0.82f;
    const float r = body.chestRadius;
    const Vec3 hips(0, -0.06f, 0), neck(0, TorsoHeight, 0);
    Limb torso{.joint = {0, body.legLength, 0}};
    torso.mesh.AddTurned(hips, neck, {{0, r * 1.15f}, {0.32f, r * 0.92f}, {0.75f, r * 1.05f}, {1, r * 0.55f}},
                         look.torso, 8, Depth);
    // Slightly wider than the torso at the same height, about 1.04 against 0.98 times the chest
    // radius at 0.24, so the belt is not buried.
    torso.mesh.AddTurned(hips, neck, {{0.24f, r * 1.04f}, {0.39f, r}}, look.accent, 8, Depth);
    return torso;
}

Limb Cape(const FigureLook& look, Proportions body) {
    Limb cape{.joint = {0, body.legLength + TorsoHeight - 0.04f, -body.chestRadius * 0.55f}, .swing = 6};
    cape.mesh.AddTurned({0, 0, 0}, {0, -0.72f, -0.26f}, {{0, body.chestRadius}, {1, body.chestRadius + 0.14f}},
                        look.accent, 6, 0.4f);
    return cape;
}

glm::mat3 AboutX(float degrees) {
    const float sine = std::sin(degrees * DegreesToRadians), cosine = std::cos(degrees * DegreesToRadians);
    // glm takes the values column by column. A positive angle turns up toward the front, so a limb
    // that hangs down swings backward.
    return {1, 0, 0, 0, cosine, sine, 0, -sine, cosine};
}

glm::mat3 AboutY(float degrees) {
    const float sine = std::sin(degrees * DegreesToRadians), cosine = std::cos(degrees * DegreesToRadians);
    // A positive angle turns the front toward positive x: at 90 degrees the figure faces that way.
    return {cosine, 0, -sine, 0, 1, 0, sine, 0, cosine};
}

}  // namespace

CharacterModel::CharacterModel(const FigureLook& look) {
    const Proportions body = ProportionsOf(look.build);
    const float neck = body.legLength + TorsoHeight;
    limbs_.push_back(Torso(look, body));
    // Placed less than a full radius above the neck, so head and torso overlap. With the default
    // build the neck is at 1.02 and the head's centre at about 1.27.
    limbs_.push_back({Head(look), {0, neck + HeadRadius * 0.75f, 0.02f}, 2});
    for (const float side : {Left, Right}) {
        limbs_.push_back(Leg(look, body, side));
        limbs_.push_back(Arm(look, {body.chestRadius + 0.07f, neck - 0.13f, 0}, side));
    }
    if (look.cape) limbs_.push_back(Cape(look, body));
}

Mesh CharacterModel::Pose(float phase) const {
    constexpr float Bounce = 0.06f;
    // Seen from the side, a figure turns this far toward the viewer, so that it shows its face.
    constexpr float CheatDegrees = 22;
    // One phase unit is a full cycle of two steps: the stride is 0 at phase 0, 1 at 0.25 and -1 at
    // 0.75.
    const float stride = std::sin(2 * Pi * phase);
    // A heading of 0 gives 68 degrees and one of 180 gives 292, both 22 short of a pure side view
    // and toward the viewer. At 90 the cosine is 0 and nothing is added.
    const glm::mat3 facing = AboutY(heading + 90 - CheatDegrees * std::cos(heading * DegreesToRadians));

    std::size_t faceCount = 0;
    for (const Limb& limb : limbs_) faceCount += limb.mesh.faces.size();
    Mesh posed;
    posed.faces.reserve(faceCount);
    for (const Limb& limb : limbs_) {
        const glm::mat3 turn = facing * AboutX(limb.swing * stride);
        // The body sinks by up to 0.06 when the legs are furthest apart. Squaring the stride makes
        // this happen twice in a cycle, once for each step.
        const Vec3 joint = facing * limb.joint - Vec3(0, Bounce * stride * stride, 0);
        for (const Mesh::Face& face : limb.mesh.faces) {
            // The vertices are turned around the limb's own origin before the joint is added; the
            // other way round, limbs would swing about the figure's base.
            posed.faces.push_back({joint + turn * face.a, joint + turn * face.b, joint + turn * face.c, face.color});
        }
    }
    return posed;
}

Template CharacterModelTemplate(const FigureLook& look) {
    // Captures the look by value, so the template stays usable after the argument is gone, and
    // each call creates a new object.
    return [look]() -> SceneObject& {
        return SceneObject::Create("CharacterModel").Add<CharacterModel>(look).GetObject();
    };
}

}  // namespace tolvane
