/*
 * Registers the application's component and asset types, so that scenes and other data files can
 * refer to them by name. The UI layer is registered first through its own function; then the types
 * are added to the "App" assembly, those of the game before those of the developer scenes.
 * Launcher calls this in its constructor, so the names are known before Start loads the first
 * scene.
 */
#include "app/AppTypes.h"

#include "app/analytics/AnalyticsDaemon.h"
#include "app/boot/BootSceneContext.h"
#include "app/boot/BootSceneInjectReceiver.h"
#include "app/boot/GameSceneContext.h"
#include "app/boot/GameSceneInjectionReceiver.h"
#include "app/boot/KeepAliveComponent.h"
#include "app/boot/ProjectContext.h"
#include "app/bridges/AttributionDaemon.h"
#include "app/bridges/BaseCameraHolder.h"
#include "app/bridges/PushMessagesReceiver.h"
#include "app/bridges/SocialSdkDaemon.h"
#include "app/developer/DebugSphereMarker.h"
#include "app/developer/DeveloperContext.h"
#include "app/developer/EditorButtonPanel.h"
#include "app/developer/ProbabilityTestsContext.h"
#include "app/developer/ProbabilityTestsReceiver.h"
#include "app/developer/ProbabilityTestsView.h"
#include "app/developer/QuestProgressBoard.h"
#include "app/developer/RodCraftBench.h"
#include "app/developer/RodCraftSceneContext.h"
#include "app/developer/RuntimeQuestTests.h"
#include "app/developer/TestAnalytics.h"
#include "app/developer/TestBootSceneContext.h"
#include "app/developer/TestBootSceneInjectReceiver.h"
#include "runtime/Assembly.h"
#include "ui/UiTypes.h"

void RegisterAppTypes() {
    using namespace App;
    RegisterUiTypes();

    // A reference, so that each Add below fills the same assembly and not a copy.
    Assembly& app = Assembly::Named("App");
    app.Add<Boot::ProjectContext, Boot::BootSceneContext, Boot::RootSceneContext, Boot::GameSceneContext>();
    app.Add<Boot::BootSceneInjectReceiver, Boot::GameSceneInjectionReceiver, Boot::KeepAliveComponent>();
    app.Add<Analytics::AnalyticsDaemon, Analytics::AppLifetimeComponent>();
    app.Add<Analytics::AttributionDaemon, Analytics::Scriptable::AnalyticsKeyHolder>();
    app.Add<BaseCameraHolder, PushMessagesReceiver, SocialSdkDaemon>();

    // The developer types go into the same assembly as the game's, since Launcher can begin a run
    // with a developer scene just as with the boot scene.
    app.Add<Test::DeveloperContext, Test::ProbabilityTestsContext, Test::RodCraftSceneContext>();
    app.Add<Test::ProbabilityTestsReceiver, Test::RuntimeQuestTests, Test::TestAnalytics, Test::DebugSphereMarker>();
    app.Add<Test::TestBootSceneContext, Test::TestBootSceneInjectReceiver>();
    app.Add<Test::EditorButtonPanel, Test::ProbabilityTestsView, Test::FishShareRow, Test::QuestProgressBoard>();
    app.Add<Test::RodCraftBench>();
}
