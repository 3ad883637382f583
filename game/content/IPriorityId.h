/*
 * Gives objects a one-byte priority and an ordering by it.
 */
#pragma once

#include <cstdint>

namespace Scriptable::Registry {

class IPriorityId {
public:
    virtual ~IPriorityId() = default;

    virtual uint8_t PriorityId() const = 0;
    virtual void SetPriorityId(uint8_t id) = 0;
};

/// Sorts by ascending `PriorityId`.
struct PriorityIdComparer {
    bool operator()(const IPriorityId& left, const IPriorityId& right) const {
        // Objects with equal ids count as equivalent, so an ordered set would keep just one.
        return left.PriorityId() < right.PriorityId();
    }
};

}  // namespace Scriptable::Registry
