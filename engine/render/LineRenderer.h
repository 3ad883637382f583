#pragma once

#include <memory>
#include <vector>

#include "engine/render/Curve.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Engine {

/// A ribbon through points in world space that always faces the camera.
class LineRenderer : public Drawable {
public:
    static void Describe(TypeTable<LineRenderer>& type);

    /// The width in world units, from the first point at 0 to the last at 1, by length.
    Curve Width{{{0, 0.02F}}};

    /// However far away, it is drawn at least this many pixels wide in a picture 960 high.
    float MinPixels = 1.5F;

    int PointCount() const { return static_cast<int>(_points.size()); }
    void SetPointCount(int count);

    /// Both fail with `OutOfRangeError`.
    Vector3 Point(int index) const;
    void SetPoint(int index, Vector3 position);

    /// This line's own copy of its material, made on first use.
    const std::shared_ptr<Material>& OwnMaterial();

    void Submit(DrawList& list) override;

private:
    size_t Checked(int index) const;

    std::vector<Vector3> _points;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
};

}  // namespace Engine
