#pragma once

#include <string>

#include "runtime/Ref.h"
#include "sdk/Parameters.h"

namespace Sdk {

/// Is told where an install or a start came from. Data are JSON texts.
class IConversionDataListener {
public:
    virtual ~IConversionDataListener() = default;

    virtual void OnConversionDataReceived(const std::string& data) = 0;
    virtual void OnConversionDataFailed(const std::string& error) = 0;
    virtual void OnAppOpenAttributionReceived(const std::string& data) = 0;
    virtual void OnAppOpenAttributionFailed(const std::string& error) = 0;
};

/// The install-attribution library.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void SetDebug(bool isDebug) = 0;

    /// `devKey` and `appId` are account settings, and must never reach a log.
    virtual void Initialize(const std::string& devKey, const std::string& appId,
                            Ref<IConversionDataListener> listener) = 0;

    virtual void Start() = 0;
    virtual void Stop(bool stopped) = 0;

    virtual void SendEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void Log(const std::string& label, const std::string& text) = 0;

    /// The entries of the data that a listener was given; none when the text cannot be read.
    virtual Parameters CallbackTextToMap(const std::string& text) = 0;
};

}  // namespace Sdk
