#pragma once

/// Something that its owner ends at a definite moment, whoever else still points at it.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};
