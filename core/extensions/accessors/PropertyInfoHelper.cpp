#include "core/extensions/accessors/PropertyInfoHelper.h"

#include <mutex>
#include <unordered_map>

#include "runtime/Errors.h"

namespace Halvor::Extensions {
namespace {

class PropertyWrapper final : public IPropertyAccessor {
public:
    explicit PropertyWrapper(const MemberInfo& member) : _member(member) {}

    AnyValue GetValue(const AnyValue& source) const override {
        if (!_member.CanGet()) throw Error("Missing getter method");
        return _member.Get(source.AddressAs(*_member.DeclaringType));
    }

    void SetValue(const AnyValue& source, const AnyValue& value) const override {
        if (_member.CanSet()) _member.Set(source.AddressAs(*_member.DeclaringType), value);
    }

private:
    const MemberInfo& _member;
};

}  // namespace

const IPropertyAccessor& PropertyInfoHelper::GetAccessor(const MemberInfo& propertyInfo) {
    static std::mutex cacheLock;
    static std::unordered_map<const MemberInfo*, PropertyWrapper> cache;
    const std::lock_guard lock(cacheLock);
    return cache.try_emplace(&propertyInfo, propertyInfo).first->second;
}

}  // namespace Halvor::Extensions
