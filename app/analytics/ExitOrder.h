#pragma once

#include "core/extensions/async/AppLifetimeDisposer.h"

/// The order in which the analytics and the attribution library hear of the exit.
///
/// At exit the scenes go first, and then the objects kept across loads, together: those of a higher execution order
/// first, whatever the order in which they were kept. So the analytics daemon closes the play session and sends its
/// duration while the attribution library still runs, the library is stopped next, and the lifetime disposer's
/// actions come last. This needs the attribution daemon's object to be kept from its start, as the boot scene has it;
/// the analytics daemon keeps itself when injected, and goes with its scene, ahead of all, until then.
/// Otherwise the orders only move the attribution daemon's start later within its first frame, which nothing minds.
namespace App::Analytics::ExitOrder {

constexpr int CloseSession = 200;
constexpr int StopAttribution = 100;

static_assert(CloseSession > StopAttribution && StopAttribution > Extension::AppLifetimeDisposer::Order);

}  // namespace App::Analytics::ExitOrder
