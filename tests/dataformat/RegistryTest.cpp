/*
 * Checks how a C++ type is matched to the object that serializes it, whether built in, made on
 * demand, added by hand or supplied by a handler. Lookups go through GetValue, by template
 * argument or by TypeOf descriptor, and both routes have to lead to the same object.
 * LetterDataType, over the numbered Letter types, serves tests that need a type nobody handles
 * until they say so. The last tests share a helper that sets twelve threads at once on the
 * registry, the accessor caches and an object pool.
 */
#include <latch>
#include <thread>

#include "core/extensions/accessors/PropertyInfoHelper.h"
#include "dataformat/DataTypeNames.h"
#include "dataformat/records/IBaseDTOExt.h"
#include "dataformat/registry/BuiltIns.h"
#include "runtime/Assembly.h"
#include "tests/dataformat/FormatTest.h"
#include "tests/dataformat/SampleRecords.h"

namespace Halvor::ByteParser::DataTypes {
namespace {

using BaseLibrary::GetValue;
using Registry = FormatTest;

// Holds a pointer to its own type as a direct member, which the lookup refuses.
struct Loop : IBaseDTO {
    std::shared_ptr<Loop> Next;

    static void Describe(TypeTable<Loop>& type) { Samples::Members(type, 0, std::pair("Next", &Loop::Next)); }
};

struct Twins : IBaseDTO {
    bool First = false;
    bool Second = false;

    // Both fields claim order 0, and the expected error names the one stated second.
    static void Describe(TypeTable<Twins>& type) {
        type.Field("First", &Twins::First).With(DataMember{.Order = 0});
        type.Field("Second", &Twins::Second).With(DataMember{.Order = 0});
    }
};

/// Types that no rule serves, one for each test.
template <int Test>
struct Letter {
    // The template parameter is not used in the body. It only makes Letter<1> and Letter<2>
    // different types, so adding a data type for one leaves the others unserved.
    char Value;
};

// Writes a letter as its one raw byte but fails on every read, which is enough to observe
// replacement and failed reads.
template <class T>
class LetterDataType final : public BaseDataTypeOf<T> {
public:
    uint8_t Size() const override { return sizeof(T); }
    void WriteData(BinaryWriter& writer, const T& data) const override { writer.Write(data); }
    T CustomParse(std::string_view value) const override { return {value.at(0)}; }

protected:
    T Read(BinaryReader& reader) const override {
        // Two bytes are taken before the throw, so a rewound reader would show 0 consumed bytes
        // instead of 2.
        reader.Take(2);
        throw FormatError("Unreadable.");
    }
};

TEST_F(Registry, StartsWithTheBuiltInsAndMakesEachOtherDataTypeOnce) {
    EXPECT_EQ(&GetValue(TypeOf<ArrayOf<int32_t>>()), &BaseLibrary::IntArray());
    // Adding a type to this assembly, or removing one, means changing this number.
    EXPECT_EQ(Assembly::Named("Halvor.ByteParser").Types().size(), 71U);
    EXPECT_EQ(BaseLibrary::NDate().Name(), "NullableDateDataType");
    EXPECT_EQ(GetValue(TypeOf<AnyValue>()).Name(), "ObjectDataType");
    EXPECT_EQ(GetValue<ArrayOf<std::optional<bool>>>().Name(), "GenericArrayDataType");

    const BaseDataType& texts = GetValue<Texts>();
    EXPECT_EQ(&texts, &GetValue(TypeOf<Texts>()));

    BaseLibrary::Declare<std::shared_ptr<Samples::Quest>>();
    EXPECT_EQ(dynamic_cast<const IBaseDTODataType&>(GetValue(TypeOf<Samples::Quest>())).PropertiesCount(), 4);
}

template <class DataType>
void ExpectServedBy(const char* name) {
    // The served type is deduced from what DefaultObject returns. Inside decltype nothing is
    // constructed or called, so callers name only the data type class.
    const BaseDataType& served = GetValue<decltype(DataType().DefaultObject())>();
    EXPECT_TRUE(dynamic_cast<const DataType*>(&served)) << name;
    EXPECT_EQ(served.Name(), name);
}

TEST_F(Registry, ServesTheClassesThatItsMessagesName) {
    ExpectServedBy<Nullable::NullableColorDataType>("NullableColorDataType");
    ExpectServedBy<Array::SByteArrayDataType>("SByteArrayDataType");
    ExpectServedBy<Array2D::GuidArray2DDataType>("GuidArray2DDataType");
    ExpectServedBy<Generic::List::ULongListDataType>("ULongListDataType");
    ExpectServedBy<Generic::List::ListStrongDataType<std::string>>("ListStrongDataType");
    ExpectServedBy<IBaseDTORefDataType<Samples::Lure>>("IBaseDTORefDataType");
    ExpectServedBy<IBaseDTOValueDataType<Samples::Point>>("IBaseDTOValueDataType");
    ExpectServedBy<IInheritedDTODataType<IBaseDTO>>("IInheritedDTODataType");
}

TEST_F(Registry, SaysWhyItCannotServeAType) {
    const std::string notDefined = "Type=Char is not defined. You should add it in BaseLibrary or derived class.";
    EXPECT_EQ(FailureOf([] { GetValue<char>(); }), notDefined);
    EXPECT_EQ(FailureOf([] { ToBytes(std::vector{'a'}); }), notDefined) << "a list finds out on first use";

    EXPECT_THROW(GetValue<ArrayOf<char>>(), InvalidOperationError);
    // Two errors are recorded in this order: first the cause, with the element type's message,
    // then the failure of the array as a whole.
    EXPECT_THAT(TakeErrors(), ElementsAre("TryCreateInstance - cannot instantiate of type ArrayDataType for type "
                                          "'Array<Char>'.\r\nException - " +
                                              notDefined,
                                          StartsWith("TryCreateInstance - cannot instantiate ArrayDataType for")));

    // The second attempt must fail in the same way, so the first may not leave a half-made data
    // type behind for it to find.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(FailureOf([] { GetValue<Loop>(); }), HasSubstr("Type=Loop contains itself."));
    }
    EXPECT_THAT(FailureOf([] { GetValue<Twins>(); }), HasSubstr("'Second' needs an order of its own"));
    // Empties the recorded errors of the failures above without checking them.
    TakeErrors();
}

TEST_F(Registry, UsesTheDataTypeAddedLast) {
    BaseLibrary::Add(std::make_unique<LetterDataType<Letter<1>>>());
    const auto& first = GetValue<Letter<1>>();
    BaseLibrary::Add(std::make_unique<LetterDataType<Letter<1>>>());
    EXPECT_NE(&GetValue<Letter<1>>(), &first);
    // The replaced data type is still used here through its old reference, so adding another for
    // the same type must not destroy it.
    EXPECT_EQ(Hex(ToBytes({'a'}, first)), "61");

    EXPECT_EQ(Consumed<Letter<1>>("01 02 03"), 2) << "a failed read is not rewound";
    EXPECT_THAT(TakeErrors(), ElementsAre("LetterDataType.ReadData exception: FormatError: Unreadable."));
}

TEST_F(Registry, AsksHandlersAtEveryLookup) {
    // Static storage lets the handler below count without capturing anything; the reset gives a
    // repeated run of the test a fresh start.
    static int asked;
    asked = 0;
    const TryCreateTypeHandler handler = [](const TypeInfo& type) -> const BaseDataType* {
        // Outlives each call, so the pointer handed out stays valid and both lookups can compare
        // equal.
        static const LetterDataType<Letter<2>> dataType;
        ++asked;
        if (type == TypeOf<char>()) throw ArgumentError("No.");
        return &dataType;
    };
    BaseLibrary::SubscribeOnTryCreateHandler(handler);
    EXPECT_EQ(&GetValue<Letter<2>>(), &GetValue(TypeOf<Letter<2>>()));
    // Depth is served without the handler, so the count stays at the two lookups of Letter<2>.
    GetValue<Samples::Depth>();
    EXPECT_EQ(asked, 2);
    // By type and by descriptor alike, an answer for another type is refused.
    for (const auto& lookUp : {+[] { GetValue<Letter<3>>(); }, +[] { GetValue(TypeOf<Letter<3>>()); }}) {
        // The handler answers with the data type for Letter<2> whatever it is asked, so a lookup
        // of Letter<3> gets a mismatch.
        EXPECT_THROW(lookUp(), InvalidCastError);
        EXPECT_THAT(TakeWarnings(), ElementsAre("BaseDataType(Halvor.ByteParser.DataTypes.Letter<2>) doesn't match "
                                                "type(Halvor.ByteParser.DataTypes.Letter<3>).\r\n"));
    }
    EXPECT_THROW(GetValue<char>(), InvalidOperationError);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("TryCreateHandler - cannot instantiate dataType for type 'Char'.\r\nException - No."));

    BaseLibrary::UnSubscribeOnTryCreateHandler(handler);
    // Letter<2> was found earlier, yet fails now: a handler's answer is not kept after the handler
    // is gone.
    EXPECT_THROW(GetValue<Letter<2>>(), InvalidOperationError);
}

/// Starts them all at once, so that they race for whatever is made on first use.
template <class Work>
void OnManyThreads(const Work& work) {
    constexpr int count = 12;
    // The latch must expect exactly as many arrivals as there are threads, or they would wait
    // forever. Declared before the threads, it outlives them, since each jthread joins when the
    // vector is destroyed.
    std::latch ready(count);
    std::vector<std::jthread> threads;
    threads.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The index is captured by value because the loop goes on changing it while the threads
        // run.
        threads.emplace_back([&, i] {
            ready.arrive_and_wait();
            for (int round = 0; round < 50; ++round) work(i);
        });
    }
}

TEST_F(Registry, ServesManyThreadsFromItsFirstUse) {
    OnManyThreads([](int thread) {
        const auto save = Samples::Save::Played();
        save->Money = thread;
        EXPECT_FALSE(Changed(save, ToDataType<std::shared_ptr<Samples::Save>>(ToBytes(save))));
        EXPECT_EQ(ToDataType<AnyValue>(ToBytes(AnyValue::From(thread))).As<int>(), thread);

        // With 12 threads and 50 rounds this replaces the data type 600 times while other threads
        // are using it. Each thread adds before it writes, so one is there to be found.
        BaseLibrary::Add(std::make_unique<LetterDataType<Letter<4>>>());
        EXPECT_EQ(Hex(ToBytes(std::vector{Letter<4>{'a'}})), "01 01 61");
    });
}

TEST(AccessorCaches, ServeManyThreads) {
    OnManyThreads([](int thread) {
        // Each call has its own point; what the threads share is the cached members and accessors.
        const AnyValue point = AnyValue::From(Samples::Point());
        for (const auto& member : IBaseDTOExt::GetCachedPropertiesByDataMemberAttribute(*point.Type())) {
            member.SetValue(point, AnyValue::From(static_cast<int16_t>(thread)));
            EXPECT_EQ(Extensions::PropertyInfoHelper::GetAccessor(member.PropertyInfo()).GetValue(point).As<int16_t>(),
                      thread);
        }
    });
}

TEST(ObjectPool, NeverGivesOneObjectToTwoThreads) {
    // Holding only 3 objects for 12 threads makes the pool both reuse objects and create extra
    // ones.
    Pools::ObjectPool<int> pool([] { return std::make_unique<int>(); }, [](int& item) { item = 0; }, 3);
    OnManyThreads([&](int) {
        std::unique_ptr<int> item = pool.GetObject();
        // Each object arrives as 0, new or reset, so it must read 1 after the yield. A second
        // holder would have raised it to 2.
        ++*item;
        std::this_thread::yield();
        EXPECT_EQ(*item, 1);
        pool.PutObject(std::move(item));
    });
}

}  // namespace
}  // namespace Halvor::ByteParser::DataTypes
