/*
 * Ties the attribution library to the life of one component: starting configures and launches it,
 * and destruction stops it. In between, the library reports back through the four listener
 * methods, which log each report and pass successful data on for parsing.
 */
#include "app/bridges/AttributionDaemon.h"

#include "sdk/Services.h"

namespace App::Analytics {
namespace {

Sdk::IAttribution& Library() {
    return *Sdk::Services::Current().Attribution;
}

}  // namespace

void AttributionDaemon::Describe(TypeTable<AttributionDaemon>& type) {
    type.Base<Component>().Implements<Sdk::IConversionDataListener>();
    type.Field("keyHolder", &AttributionDaemon::_keyHolder).Required();
    type.Field("isDebug", &AttributionDaemon::_isDebug);
}

// The order matters: the debug flag is set before the library does any work, and the keys and the
// listener are in place before `Start`.
void AttributionDaemon::OnStart() {
    Library().SetDebug(_isDebug);
    Library().Initialize(_keyHolder->AttributionDevKey, _keyHolder->AppId, this);
    Library().Start();
}

void AttributionDaemon::OnDestroy() {
    Library().Stop(true);
}

void AttributionDaemon::OnConversionDataReceived(const std::string& data) {
    Library().Log("Conversion data received", data);
    Library().CallbackTextToMap(data);
}

void AttributionDaemon::OnConversionDataFailed(const std::string& error) {
    Library().Log("Conversion data failed", error);
}

void AttributionDaemon::OnAppOpenAttributionReceived(const std::string& data) {
    Library().Log("App-open attribution received", data);
    Library().CallbackTextToMap(data);
}

void AttributionDaemon::OnAppOpenAttributionFailed(const std::string& error) {
    Library().Log("App-open attribution failed", error);
}

}  // namespace App::Analytics
