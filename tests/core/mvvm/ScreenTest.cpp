/*
 * Runs the screen framework from end to end: a project context, a scene context, a provider that
 * opens screens and a mediator that signals them. Start() writes the assets, restarts the engine
 * and loads a scene whose context registers the signals, the factory and the provider. A test then
 * opens FlagScreen through the provider and drives it by a signal or by frames. The project's
 * Logbook outlives the scene, so its text shows in which order injection, unloading and disposal
 * took place. The mediator's own test at the end needs no engine.
 */
#include <string>

#include "core/CoreTypes.h"
#include "core/extensions/animation/AnimationAsync.h"
#include "core/extensions/async/TaskExt.h"
#include "core/extensions/game/CommonExtensions.h"
#include "core/ioc/GlobalContext.h"
#include "core/ioc/SceneContext.h"
#include "core/mvvm/AsyncOperationAwaitable.h"
#include "core/mvvm/BaseFactory.h"
#include "core/mvvm/BaseView.h"
#include "core/mvvm/BaseViewMediator.h"
#include "core/mvvm/BaseViewProvider.h"
#include "core/mvvm/ViewLoaders.h"
#include "engine/assets/Scenes.h"
#include "tests/support/engine/EngineTest.h"

namespace {

using namespace Halvor::IOC;
using namespace Halvor::MvvM;
using Exception::MvvmException;

enum class Signal { Raise, Lower };

// The names given here appear in the mediator's messages, such as "state: Lower".
void DescribeType(TypeTable<Signal>& type) {
    type.Values({{"Raise", Signal::Raise}, {"Lower", Signal::Lower}});
}

class Signals : public Mediator::BaseViewMediator<Signal> {};

struct Logbook {
    std::string Text;
};

struct FlagServices {
    std::shared_ptr<Signals> Hub;
    std::shared_ptr<Logbook> Book;
};

class FlagScreen : public View::BaseView<Model::ViewModelOf<FlagServices>> {
public:
    static void Describe(TypeTable<FlagScreen>& type) { type.Base<BaseView>(); }

    Task<> LoadAsync() override {
        // The listener is added while loading, so a signal raised before LoadAsync() does not
        // reach this screen.
        TVModel()->Hub->Add(Signal::Raise, Bind<&FlagScreen::OnRaise>(this));
        return BaseView::LoadAsync();
    }

    Task<> UnloadAsync() override {
        // OnRaise may be suspended in its fade at this moment. Cancelling first ends that wait
        // before the base class unloads the screen.
        _cts.Cancel();
        TVModel()->Book->Text += "unloaded ";
        return BaseView::UnloadAsync();
    }

    AsyncHandler OnRaise() {
        co_await ShowAsync();
        // Fades to an alpha of 1 within one second. The token ties the fade to the life of the
        // screen, since OnRaise itself is not awaited by whoever raises the signal.
        co_await Extension::AnimationAsync::Fade(GetComponent<Engine::CanvasGroup>(), 1, 1, _cts.Token());
        co_await HideAsync();
    }

private:
    CancellationSource _cts;
};

using FlagFactory = Factory::FactoryOf<FlagScreen>;

class Screens : public Provider::BaseViewProvider {
public:
    // The container fills both parameters; the list collects whatever is registered as IFactory.
    Screens(const Ref<Halvor::MvvM::CanvasRoot::ICanvasRoot>& root,
            const std::vector<std::shared_ptr<Factory::IFactory>>& factories)
        : BaseViewProvider(root, factories) {
        ViewLoader = New<Loader::AddressableViewLoader>();
    }

    using BaseViewProvider::AddView;
};

class HarbourProject : public Injector::GlobalContext {
public:
    static void Describe(TypeTable<HarbourProject>& type) { type.Base<GlobalContext>(); }

private:
    // Registered with the project and not the scene, so that the book can still be read after the
    // scene is gone.
    void Initialize(ContextBuilder& builder) override { builder.Register<Logbook>(); }
};

class HarbourScene : public SceneContext {
public:
    static void Describe(TypeTable<HarbourScene>& type) { type.Base<SceneContext>(); }

private:
    void Install(ContextBuilder& builder) override {
        builder.Register<Signals>();
        // The interface is needed for the provider's list of factories; registered as itself
        // alone, the factory would not be in it.
        builder.Register<FlagFactory>().AsInterfacesAndSelf();
        builder.Register<Screens>();
    }

    // Runs while the context can still resolve, which is why the Logbook can be fetched here.
    void BeforeContextDispose(IContext& context) override { context.Resolve<Logbook>()->Text += "disposed"; }
};

class Keeper : public Engine::Component {
public:
    static void Describe(TypeTable<Keeper>& type) {
        type.Base<Component>();
        type.Method<&Keeper::Inject>("Inject").With(Injector::InjectAttribute{});
    }

    // The marked method is called for the Keepers listed in the scene's bindings. They are listed
    // as First, Second, yet the book reads "Second First", so the injection order is not the
    // listed one.
    void Inject(const std::shared_ptr<Logbook>& book) { book->Text += GetSceneObject().Name + " "; }
};

class ScreenFramework : public EngineTest {
protected:
    void Start(std::string_view screen = "{rect: {}, components: {FlagScreen: {}, CanvasGroup: {alpha: 0}}}") {
        RegisterCoreTypes();
        Assembly::Named("ScreenTest").Add<FlagScreen, HarbourProject, HarbourScene, Keeper>();
        extraAssets.Write("ProjectContext.yaml", "asset: HarbourProject");
        extraAssets.Write("Screens/FlagScreen.yaml", screen);
        extraAssets.Write("Scenes/Harbour.yaml", R"(scene:
  - {name: First, components: {Keeper: {}}}
  - {name: Second, components: {Keeper: {}}}
  - {name: Context, components: {HarbourScene: {sceneBindings: [Keeper@First, Keeper@Second, BaseCanvasRoot@Root]}}}
  - {name: Root, rect: {}, components: {Canvas: {}, BaseCanvasRoot: {rootTransform: .}}}
)");
        // Types and files have to be in place before the restart and the scene load that use them.
        // The frame rate is set afterwards, because the tween figures in the tests depend on it.
        Restart();
        Extension::CommonExtensions::SetApplicationFrameRate();
        Engine::Scenes::Load("Scenes/Harbour");
        Step();
        // HarbourScene is found through its base type, one frame after the load was requested.
        scene = Engine::World::Current().Find<SceneContext>()->Context();
        screens = scene->Resolve<Screens>();
    }

    std::shared_ptr<IContext> scene;
    std::shared_ptr<Screens> screens;
};

TEST_F(ScreenFramework, ASceneOpensAndDrivesAScreenAndIsUnloadedInMidTween) {
    Start();
    const auto book = Injector::GlobalContext::Instance()->Context()->Resolve<Logbook>();
    const Ref<FlagScreen> screen = Await(screens->AddView<FlagScreen>(true));
    Await(screen->LoadAsync());
    EXPECT_FALSE(screen->GetSceneObject().ActiveSelf());

    scene->Resolve<Signals>()->ExecByKey(Signal::Raise);
    // Raising the signal makes the first advance at once, so 24 frames more give 25 * 0.02 = 0.5
    // of the fade.
    Step(24);
    EXPECT_TRUE(screen->IsShown());
    EXPECT_NEAR(screen->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.5, 1e-4);

    Engine::Scenes::UnloadAsync("Harbour");
    Step(3);
    EXPECT_FALSE(screen);
    // The screen is unloaded before the scene's context is disposed, and each writes just once
    // even though the unload hits a running fade.
    EXPECT_EQ(book->Text, "Second First unloaded disposed");
    EXPECT_EQ(Scheduler::CoroutineCount(), 0);
    // The fixture still holds the provider after its scene has gone. Opening a screen then fails
    // at once, without a frame having to pass.
    EXPECT_THROW(screens->AddView<FlagScreen>().Result(), MvvmException);
}

TEST_F(ScreenFramework, TheProjectHasExactlyOneGlobalContextOrTheFileIsNamed) {
    struct Case {
        std::string otherFile;
        std::string context;
        std::string failure;
    };
    const std::vector<Case> cases{
        {"", "asset: Material\nshader: Unlit",
         "ProjectContext.yaml: Project doesn't contains any global context in Resources folder"},
        {"ProjectContext/Second.yaml", "asset: HarbourProject",
         "ProjectContext.yaml: Project contains multiple global contexts in Resources folder. There should be only "
         "one"},
    };
    RegisterCoreTypes();
    Assembly::Named("ScreenTest").Add<HarbourProject>();
    for (const Case& each : cases) {
        extraAssets.Write("ProjectContext.yaml", each.context);
        // Files stay in place from one case to the next. The case with the second file therefore
        // comes last, or that file would supply a context to the case that must have none.
        if (!each.otherFile.empty()) extraAssets.Write(each.otherFile, "asset: HarbourProject");
        Restart();
        try {
            Injector::GlobalContext::Instance();
            // Reached when Instance() did not throw; without it a missing error would go
            // unnoticed.
            ADD_FAILURE() << each.failure;
        } catch (const InvalidOperationError& error) {
            EXPECT_EQ(error.what(), each.failure);
        }
    }
}

TEST_F(ScreenFramework, ATemplateWithoutTheViewFailsAndLeavesNothingBehind) {
    Start("{rect: {}}");
    EXPECT_THROW(Await(screens->AddView<FlagScreen>()), Engine::AssetError);
    // Gives the half-made instance a frame in which to be destroyed before the root's children are
    // counted.
    Step();
    EXPECT_TRUE(scene->Resolve<CanvasRoot::ICanvasRoot>()->RootTransform()->GetSceneObject().Children().empty());
}

TEST_F(ScreenFramework, OpeningIsCancelledWhenTheSceneEndsMeanwhile) {
    Start();
    // Left without awaiting on purpose, so that the world is destroyed while the screen is still
    // being opened.
    const auto opening = screens->AddView<FlagScreen>();
    Engine::World::Current().DestroyAll();
    EXPECT_THROW(Await(opening), OperationCancelledError);
}

TEST_F(ScreenFramework, TheResourcesLoaderFindsTemplatesByPath) {
    Start();
    const auto loader = New<Loader::ResourcesViewLoader>();
    const auto parent = scene->Resolve<CanvasRoot::ICanvasRoot>()->RootTransform();
    const Loader::LoadedView loaded = Await(loader->InstantiateViewAsync("Screens/FlagScreen", parent));
    EXPECT_TRUE(loaded.Instance->GetComponent<FlagScreen>());
    // This loader has nothing to give back later, so callers must expect Release to be empty.
    EXPECT_FALSE(loaded.Release);
    EXPECT_THROW(Await(loader->InstantiateViewAsync("FlagScreen", parent)), Engine::AssetError);
}

// The operation is taken by value so that the coroutine's own copy keeps it alive while suspended.
// The counter is a plain pointer and has to outlive the task.
Task<> CountResumptions(std::shared_ptr<Engine::AsyncOperation> operation, int* resumptions) {
    co_await Util::EngineAwaiters::AsyncOperationAwaitable::GetAwaiter(operation);
    ++*resumptions;
}

TEST_F(ScreenFramework, AnOperationResumesItsWaiterOnceHoweverOftenItIsCompleted) {
    const auto operation = New<Engine::AsyncOperation>();
    int resumptions = 0;
    const Task<> waiter = CountResumptions(operation, &resumptions);
    operation->Complete();
    // The first Complete() clears the list of listeners, so the second finds nobody to resume.
    EXPECT_TRUE(operation->Completed.IsEmpty());
    operation->Complete();
    Await(waiter);
    EXPECT_EQ(resumptions, 1);
}

TEST(KeyedMediator, RunsListenersOnceEachAndReportsMisuse) {
    LogCapture log;
    const auto hub = New<Signals>();
    std::string calls;
    const Delegate<> second = [&] { calls += '2'; };
    const Delegate<> first = [&] {
        calls += '1';
        hub->Rm(Signal::Raise, second);
    };
    for (const auto& listener : {first, second, first}) hub->Add(Signal::Raise, listener);
    hub->ExecByKey(Signal::Raise);
    hub->ExecByKey(Signal::Raise);
    // The first run gives "12": second is removed by first in the middle of it but still gets its
    // turn. The next run gives "1", and removing second again is not logged. The duplicate add of
    // first was refused, so it never runs twice.
    EXPECT_EQ(calls, "121");

    hub->ExecByKey(Signal::Lower);
    hub->Rm(Signal::Lower, first);
    EXPECT_EQ(log.TakeErrors(), (std::vector<std::string>{"Attempt to add the same subscriber twice: [lambda]: hash: 0",
                                                          "Attempt to exec. state: Lower without listener.",
                                                          "Attempt to remove listener for not exist key: Lower."}));

    hub->Rm(Signal::Raise, first);
    // A key whose last listener was removed throws, unlike Lower above, which never had one and
    // was merely logged.
    EXPECT_THROW(hub->ExecByKey(Signal::Raise), MvvmException);
    EXPECT_THROW(hub->Add(Signal::Raise, nullptr), MvvmException);
    // An error thrown by a listener reaches the caller as an MvvmException, not as the IoError
    // itself.
    hub->Add(Signal::Raise, [] { throw IoError("Broken"); });
    EXPECT_THROW(hub->ExecByKey(Signal::Raise), MvvmException);
}

}  // namespace
