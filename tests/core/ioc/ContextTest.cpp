/*
 * Tests the dependency container through a journal in which parts record when they are made and
 * disposed. The fixture registers the shared journal with a builder; a test adds its own
 * registrations, builds a context, resolves from it and compares the journal's text, so one string
 * shows creation order, sharing and disposal together. Failed requests are compared by their error
 * text instead. Child contexts are built on a parent to show which level owns an instance.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ioc/ContextBuilder.h"
#include "core/ioc/Exceptions.h"

namespace {

using namespace Halvor::IOC;
using std::shared_ptr;

struct Journal {
    std::string Text;
};

struct IPart {
    virtual ~IPart() = default;
    virtual char Letter() const = 0;
};

/// Writes its letter when it is made, and a minus and the letter when it is disposed.
template <char Name>
class Part : public Object, public IPart, public IDisposable {
public:
    // The letter is written through the member, because the parameter is empty once it has been
    // moved from.
    explicit Part(shared_ptr<Journal> journal) : _journal(std::move(journal)) { _journal->Text += Name; }
    static void Describe(TypeTable<Part>& type) { type.template Implements<IPart>(); }
    char Letter() const override { return Name; }
    void Dispose() override { _journal->Text += {'-', Name}; }

private:
    shared_ptr<Journal> _journal;
};

struct Machine final : Object {
    Machine() = default;
    // The three parameters take their parts in different forms, and the container has to supply
    // each. The order a, b, c is visible in the journal, and it is a promise of the container: C++
    // does not fix the order in which call arguments are evaluated.
    Machine(const shared_ptr<Part<'a'>>& /*a*/, Ref<Part<'b'>> b, shared_ptr<Part<'c'>> /*c*/) : B(std::move(b)) {}
    Ref<Part<'b'>> B;
};

struct Egg;
struct Hen {
    explicit Hen(const shared_ptr<Egg>& /*egg*/) {}
};
struct Egg {
    explicit Egg(const shared_ptr<Hen>& /*hen*/) {}
};

struct Patient {
    Patient(Func<IPart> make, Lazy<IPart> once) : Make(std::move(make)), Once(std::move(once)) {}
    Func<IPart> Make;
    Lazy<IPart> Once;
};

struct Stated {
    explicit Stated(const shared_ptr<Journal>& journal) { journal->Text += "short"; }
    Stated(const shared_ptr<Journal>& journal, const shared_ptr<Journal>& /*again*/) { journal->Text += "long"; }
    // Naming a constructor here overrides the usual choice of the longest one.
    static void Describe(TypeTable<Stated>& type) { type.Constructor<shared_ptr<Journal>>(); }
};

class Container : public testing::Test {
protected:
    Container() { builder.RegisterInstance(journal); }

    // The child has no registrations of its own, so whatever it resolves comes from the parent's,
    // while scoped and transient instances still belong to the child.
    static shared_ptr<IContext> Below(const shared_ptr<IContext>& parent) {
        return ContextBuilder().UseParent(parent).Build();
    }

    // Returns the error text of a failed resolution, or an empty string if it succeeded. Other
    // kinds of exception pass through and fail the test.
    template <class T>
    static std::string FailureOf(IContext& context) {
        try {
            context.Resolve<T>();
        } catch (const Exceptions::TypeResolutionException&) {
            return ErrorText(std::current_exception());
        }
        return "";
    }

    static std::string Letters(IContext& context) {
        std::string letters;
        for (const auto& part : context.Resolve<std::vector<shared_ptr<IPart>>>()) letters += part->Letter();
        return letters;
    }

    shared_ptr<Journal> journal = New<Journal>();
    ContextBuilder builder;
};

TEST_F(Container, FillsTheLongestConstructorInOrderAndDisposesInstancesFirst) {
    builder.Register<Machine>();
    builder.Register<Part<'c'>>();
    builder.Register<Part<'a'>>();
    builder.Register<Part<'b'>>();
    builder.RegisterInstance(New<Part<'i'>>(journal));
    const auto context = builder.Build();

    const auto machine = context->Resolve<Machine>();
    EXPECT_EQ(machine->B.Lock(), context->Resolve<Part<'b'>>());
    EXPECT_EQ(machine->GetType().Name, "Machine");

    context->Dispose();
    context->Dispose();
    // The test itself makes i before the context exists. Parts are then made in parameter order,
    // though c was registered first. Disposal takes the registered instance first and the rest in
    // order of creation, and the second Dispose() adds nothing.
    EXPECT_EQ(journal->Text, "iabc-i-a-b-c");
    EXPECT_NE(FailureOf<Machine>(*context).find("disposed"), std::string::npos);
}

TEST_F(Container, PrefersTheConstructorThatTheTableStates) {
    builder.Register<Stated>();
    builder.Build()->Resolve<Stated>();
    EXPECT_EQ(journal->Text, "short");
}

TEST_F(Container, LifetimesDecideWhoSharesAndWhoDisposes) {
    builder.Register<Part<'a'>>();
    builder.Register<Part<'b'>>().AsScoped();
    builder.Register<Part<'c'>>().AsTransient();
    const auto project = builder.Build();
    const auto first = Below(project);
    const auto second = Below(project);

    for (const auto& scene : {first, first, second}) {
        scene->Resolve<Part<'a'>>();
        scene->Resolve<Part<'b'>>();
        scene->Resolve<Part<'c'>>();
    }
    first->Dispose();
    // The first pass makes a, b and c; the second, in the same scene, just another c; the other
    // scene its own b and c. Disposing the first scene removes its b and both its c, but not a,
    // which belongs to the project.
    EXPECT_EQ(journal->Text, "abccbc-b-c-c");
}

TEST_F(Container, AProjectSingletonCannotSeeASceneService) {
    ContextBuilder project;
    project.Register<Part<'a'>>().As<IPart>();
    const auto scene = builder.UseParent(project.Build()).Build();
    // The part is a singleton of the project, so its constructor is filled from there, and the
    // journal registered in the scene stays out of reach.
    const std::string failure = FailureOf<IPart>(*scene);
    EXPECT_NE(failure.find("Can't resolve type IPart. Exception was thrown!"), std::string::npos) << failure;
    EXPECT_NE(failure.find("Type Journal not found in Context"), std::string::npos) << failure;
}

TEST_F(Container, ACollectionHoldsEachRegistrationOnceHoweverOftenItIsAskedFor) {
    builder.Register<Part<'a'>>().AsInterfaces().AsScoped();
    builder.Register<Part<'b'>>().AsInterfaces();
    const auto project = builder.Build();
    EXPECT_EQ(project->Resolve<IPart>()->Letter(), 'b');
    EXPECT_EQ(Letters(*project), "ba");
    // Asking for the collection affects later answers: the single request gave b before it and
    // gives a now. Code that relies on this order must take earlier requests into account.
    EXPECT_EQ(project->Resolve<IPart>()->Letter(), 'a');

    ContextBuilder sceneBuilder;
    sceneBuilder.UseParent(project).Register<Part<'c'>>().As<IPart>();
    const auto scene = sceneBuilder.Build();
    EXPECT_EQ(Letters(*scene), "cba");
    EXPECT_EQ(Letters(*scene), "cab");
    // The scene made its own c and its own scoped a, but shared the project's b. Reading the
    // collection a second time made nothing new.
    EXPECT_EQ(journal->Text, "baca");
    EXPECT_EQ(Letters(*ContextBuilder().Build()), "");
}

TEST_F(Container, DeferredDependenciesCreateNothingUntilUsed) {
    builder.Register<Patient>();
    builder.Register<IPart>([](IContext& context) { return New<Part<'f'>>(context.Resolve<Journal>()); }).AsTransient();
    const auto context = builder.Build();
    const auto patient = context->Resolve<Patient>();
    EXPECT_EQ(journal->Text, "");
    EXPECT_NE(patient->Make(), patient->Make());
    EXPECT_EQ(patient->Once.Value(), patient->Once.Value());
    // Two calls of Make create two parts, while Once creates one and keeps it.
    EXPECT_EQ(journal->Text, "fff");
}

TEST_F(Container, ActivatesOnlyWhatATopLevelRequestNewlyMade) {
    const auto note = [this](IContext&, const AnyValue&) { journal->Text += '!'; };
    builder.Register<Machine>().OnActivated(note);
    builder.Register<Part<'a'>>().OnActivated(note);
    builder.Register<Part<'b'>>();
    builder.Register<Part<'c'>>();
    const auto context = builder.Build();
    context->Resolve<Machine>();
    context->Resolve<Machine>();
    context->Resolve<Part<'a'>>();
    // The one mark is for the first request for Machine. Part a has a handler too, but was made as
    // a dependency, and the later requests found finished instances.
    EXPECT_EQ(journal->Text, "abc!");
}

TEST_F(Container, NamesACycleAndRefusesBadRegistrations) {
    builder.Register<Hen>();
    builder.Register<Egg>();
    builder.Register<IPart>();
    const auto context = builder.Build();
    EXPECT_NE(FailureOf<Hen>(*context).find("Hen -> Egg -> Hen"), std::string::npos);
    // The chain starts at the requested type, so the failed request before this one must leave no
    // trace in the context.
    EXPECT_NE(FailureOf<Egg>(*context).find("Egg -> Hen -> Egg"), std::string::npos);
    EXPECT_NE(FailureOf<IPart>(*context).find("doesn't have any constructor"), std::string::npos);

    EXPECT_THROW(builder.Register<Hen>().As<IPart>(), InvalidOperationError);
    // AsScoped() on an existing instance is accepted at first and refused when the context is
    // built.
    builder.RegisterInstance(journal).AsScoped();
    EXPECT_THROW(builder.Build(), InvalidOperationError);
}

TEST_F(Container, ScansTheConcreteTypesOfAnAssembly) {
    const Assembly& assembly = Assembly::Named("ContainerTest").Add<IPart, Part<'a'>, Stated, Machine>();
    builder.RegisterAssemblyTypes({&assembly}).Except<Machine>();
    const auto context = builder.Build();
    EXPECT_EQ(FailureOf<Stated>(*context), "");
    // Of the four types in the assembly just Stated can be resolved. Machine is excluded by name,
    // and neither IPart nor Part<'a'> is registered by the scan.
    for (const auto& failure :
         {FailureOf<IPart>(*context), FailureOf<Part<'a'>>(*context), FailureOf<Machine>(*context)}) {
        EXPECT_NE(failure.find("not found in Context"), std::string::npos);
    }
}

}  // namespace
