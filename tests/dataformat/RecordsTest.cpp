/*
 * Pins how records are stored, read, compared and named. A record is a mask of present members, a
 * body length and the members in order; one marked as a struct is its members alone. Tests compare
 * exact hex, then feed bytes from other versions, cut short or with false lengths. A value held by
 * base pointer or untyped is preceded by its assembly and type names. Those names resolve through
 * global registries that the tests fill and do not clear.
 */
#include "dataformat/records/IBaseDTOExt.h"
#include "runtime/Assembly.h"
#include "tests/dataformat/FormatTest.h"
#include "tests/dataformat/SampleRecords.h"

/// Records that only the test of typed values uses, so that nothing has stored or read them before.
namespace Untouched {

struct Creel : IBaseDTO {
    uint8_t Fish = 0;

    static void Describe(TypeTable<Creel>& type) { Samples::Members(type, 1, std::pair("Fish", &Creel::Fish)); }
};

struct Reel : Creel {
    static void Describe(TypeTable<Reel>& type) { type.Base<Creel>(); }
};

struct Knot : IBaseDTO {
    uint8_t Turns = 0;

    static void Describe(TypeTable<Knot>& type) {
        Samples::Members(type.With(Halvor::ByteParser::StructRecord{}), 1, std::pair("Turns", &Knot::Turns));
    }
};

}  // namespace Untouched

namespace Halvor::ByteParser::DataTypes {
namespace {

using namespace Samples;
using std::shared_ptr;

using Records = FormatTest;

// These 38 bytes (hex 26) hold eight members, among them Money as 64 00 00 00, Location, Picked as
// a nested record and Discovered.
constexpr std::string_view SaveBody =
    "00 00 00 00 64 00 00 00 06 48 61 77 61 69 69 01 00 01 00 01 00 06 01 05 03 61 62 63 02 01 01 06 48 61 77 61 69 69";

/// A record of one member, which its constructor sets.
template <class Value, bool Required = false, class... Marks>
struct Holder : IBaseDTO {
    Value Held = Initial();

    static Value Initial() {
        // Starts at a nonzero value where the type allows, so a test can tell a member read as
        // zero from one left untouched.
        if constexpr (std::is_constructible_v<Value, int>) return Value(9);
        return Value();
    }

    static Holder Of(Value value) {
        Holder holder;
        holder.Held = value;
        return holder;
    }

    static void Describe(TypeTable<Holder>& type) {
        (type.With(Marks{}), ...);
        // The fixed name keeps error messages the same for every template argument.
        Members(type.Name("Holder"), Required, std::pair("Held", &Holder::Held));
    }
};

/// A later version of `Lure`, with one more member that is reached through accessors.
struct WornLure : std::vector<int>, Lure {
    // Bytes without this member must read as 0, not as this 9.
    int32_t Casts = 9;

    static void Describe(TypeTable<WornLure>& type) {
        type.Base<Lure>();
        // The order number only sorts the member behind those of the base. Its mask bit is the
        // next free one, which turns 06 into 0E.
        type.Property("Casts", &WornLure::Casts, [](WornLure& lure, int32_t casts) { lure.Casts = casts; })
            .With(DataMember{.Order = 5});
    }
};

struct Memberless : IBaseDTO {};

TEST_F(Records, AreAMaskALengthAndThePresentMembers) {
    // Mask bits count from bit 1, so 06 means both members are present and 04 only the second. 01
    // 05 is the body length with its width byte in front.
    ExpectStoredAs(Lure::Of("abc", 2), "06 01 05 03 61 62 63 02");
    ExpectStoredAs(Lure::Of(std::nullopt, 2), "04 01 01 02");
    ExpectStoredAs(*Lure::Of("", 0), "06 01 02 00 00");
    // A type without members writes the mask alone, with no length, so the 01 is already the bool.
    ExpectStoredAs(std::pair(Memberless(), true), "00 01");
    EXPECT_THAT(ToBytes(shared_ptr<Lure>()), IsEmpty());

    const auto save = New<Save>();
    save->Money = 100;
    save->Location = "Hawaii";
    save->Picked = Lure::Of("abc", 2);
    save->Discovered = {"Hawaii"};
    // The lowest bit of FD says that another mask byte follows. The other set bits of FD 03 are
    // the eight members present.
    ExpectStoredAs(save, "FD 03 01 26 " + std::string(SaveBody));
    save->Catches = 3;
    save->Tutorial = true;
    // Two more members set two more bits, 03 to 0F, and add 4 + 1 bytes: hex 26 becomes 2B.
    ExpectStoredAs(save, "FD 0F 01 2B " + std::string(SaveBody) + " 03 00 00 00 01");
}

TEST_F(Records, WithLongBodiesTakeAWiderLength) {
    // The body is the string's length prefix, its letters and one count byte: 2 + 252 + 1 = 255
    // fits one byte, 253 letters make 256 and need two. 65532 letters have a three-byte prefix and
    // make 65536, which takes four.
    const std::pair<size_t, const char*> cases[] = {
        {252, "06 01 FF FC 01 61"}, {253, "06 02 00 01 FD 01 61"}, {65532, "06 04 00 00 01 00 FC FF 03 61"}};
    for (const auto& [letters, start] : cases) {
        const auto lure = Lure::Of(std::string(letters, 'a'), 2);
        EXPECT_THAT(Hex(ToBytes(lure)), StartsWith(start));
        EXPECT_FALSE(Changed(lure, ToDataType<shared_ptr<Lure>>(ToBytes(lure))));
    }
}

TEST_F(Records, LeaveOutOptionalZerosAndReadThemAsZeroWhateverTheConstructorSets) {
    using MaybeInt = Holder<std::optional<int32_t>>;
    ExpectStoredAs(MaybeInt::Of(std::nullopt), "00 01 00");
    ExpectStoredAs(MaybeInt::Of(5), "02 01 04 05 00 00 00");
    // For an optional member only null is left out; a zero it holds is a value and is written.
    ExpectStoredAs(MaybeInt::Of(0), "02 01 04 00 00 00 00");
    // Negative zero equals zero, so it is left out too and its sign is lost.
    ExpectStoredAs(Holder<float>::Of(-0.0F), "00 01 00");
    ExpectStoredAs(Holder<Point>(), "00 01 00");
    // An empty list is not null, so it is written as a count of 0.
    ExpectStoredAs(Holder<Texts>::Of({}), "02 01 02 01 00");
    EXPECT_EQ(Read<Holder<float>>("").Held, 0);
}

TEST_F(Records, RefuseANullRequiredMemberAndLeaveTheWriterAsItWas) {
    BinaryWriter writer;
    ToBytes(true, writer);
    EXPECT_EQ(FailureOf([&] { ToBytes(New<Save>(), writer); }),
              "Type: 'Save', property: 'Picked' is required and must have a value.");
    // Only the bool written earlier remains: the failed record leaves no partial bytes behind.
    EXPECT_EQ(Hex(writer.Written()), "01");
    EXPECT_THROW(ToBytes(Holder<std::optional<int32_t>, true>::Of(std::nullopt)), InvalidOperationError);
}

TEST_F(Records, ReadBytesOfEarlierAndLaterVersions) {
    const auto upgraded = Read<WornLure>("06 01 05 03 61 62 63 02");
    EXPECT_EQ(upgraded.Name, "abc");
    EXPECT_EQ(upgraded.Casts, 0);

    WornLure worn = upgraded;
    worn.Casts = 7;
    ExpectStoredAs(worn, "0E 01 09 03 61 62 63 02 07 00 00 00");
    // The older type does not know the last member. It skips it by the body length, so the 42
    // behind the record is still found.
    const auto [lure, next] = ToDataType<std::pair<Lure, uint8_t>>(ToBytes(std::pair(worn, uint8_t{42})));
    EXPECT_EQ(lure.Count, 2);
    EXPECT_EQ(next, 42);
}

TEST_F(Records, ThatCannotBeReadAreTheDefaultRecord) {
    const auto empty = Read<shared_ptr<Save>>("");
    ASSERT_TRUE(empty && empty->Picked);
    EXPECT_EQ(empty->Picked->Name, std::nullopt);
    // A required text that is missing becomes an empty string rather than null.
    EXPECT_EQ((Read<Holder<OptionalText, true>>("").Held), "");

    // The name is in the bytes, but the required Count is not, so the whole record falls back to
    // its default and the name is dropped.
    EXPECT_EQ(Read<Lure>("02 01 02 01 61").Name, std::nullopt);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Type: 'Lure', property: 'Count' must have a value.")));

    // FD announces a second mask byte that is not there. The plain read returns a default record,
    // while the Try form returns nothing.
    EXPECT_FALSE(Changed(Read<shared_ptr<Save>>("FD"), empty));
    EXPECT_FALSE(DataTypeExt::TryToDataType<shared_ptr<Save>>(FromHex("FD")));
    EXPECT_FALSE(DataTypeExt::TryToDataType<shared_ptr<Save>>({}));
    EXPECT_THAT(TakeErrors(), testing::Each(StartsWith("IBaseDTORefDataType.ReadData exception: ")));
}

TEST_F(Records, CutShortKeepTheMembersBeforeTheCut) {
    const auto save = Save::Played();
    const Bytes bytes = ToBytes(save);
    // From 13 bytes on, the header and Money are complete, so every longer cut must give a record.
    for (size_t length = 13; length < bytes.size(); ++length) {
        const auto read = DataTypeExt::TryToDataType<shared_ptr<Save>>({bytes.data(), length});
        ASSERT_TRUE(read) << length;
        EXPECT_EQ((*read)->Money, save->Money);
        // Completed ends before the last 20 bytes, so it must be whole from here on.
        if (length > bytes.size() - 20) {
            EXPECT_EQ((*read)->Completed, save->Completed) << length;
        }
        // Required members behind the cut must have been filled in, or writing the record again
        // would throw.
        EXPECT_NO_THROW(ToBytes(*read)) << length;
    }
    // Discards the errors that the cuts may have logged; otherwise the fixture would fail the
    // test.
    TakeErrors();
}

TEST_F(Records, WithAWrongLengthStayWithinTheData) {
    // The claimed length is the 32-bit maximum. Reading takes the one known member and then stops
    // at the end of the data, after 8 bytes.
    EXPECT_EQ(Consumed<Lure>("04 04 FF FF FF 7F 02 00"), 8);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // Lengths of 0 and -1 are smaller than the member itself. Its value is kept, but the overrun
    // is logged.
    for (const char* hex : {"04 01 00 02", "04 04 FF FF FF FF 02"}) {
        EXPECT_EQ(Read<Lure>(hex).Count, 2);
        EXPECT_THAT(TakeErrors(), ElementsAre("'Samples.Lure Read(BinaryReader reader)': 'BinaryReader reader' read "
                                              "more data than the size of data type"));
    }
}

TEST_F(Records, NestOnlySixtyFourDeep) {
    auto node = New<Node>();
    const auto wrap = [&] {
        auto parent = New<Node>();
        parent->Children = {node};
        node = parent;
    };
    // The first node is level 1, so 63 wraps give exactly 64 levels, the deepest that can be
    // written and read.
    for (int depth = 1; depth < 64; ++depth) wrap();
    const Bytes deepest = ToBytes(node);
    EXPECT_FALSE(Changed(node, ToDataType<shared_ptr<Node>>(deepest)));
    wrap();
    EXPECT_THROW(ToBytes(node), ArgumentError);

    std::string hostile;
    // Each repeat is one record with a single child, 5000 levels in all. Reading must stop at the
    // limit instead of using up the stack.
    for (int depth = 0; depth < 5000; ++depth) hostile += "02 02 FF FF 01 01 ";
    Read<shared_ptr<Node>>(hostile);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nested more than 64 deep")));
}

TEST_F(Records, ShareOneAllowanceOfPadding) {
    std::string hostile;  // Each level claims as many children as one count may.
    // Each level claims 65535 children, 327,675 in all. The allowance is counted over the whole
    // read, not per list.
    for (int depth = 0; depth < 5; ++depth) hostile += "02 02 FF FF 02 FF FF ";
    size_t padded = 0;
    // The temporary copy keeps the child alive while assigning to node releases its parent.
    for (auto node = Read<shared_ptr<Node>>(hostile); !node->Children.empty(); node = shared_ptr(node->Children[0])) {
        padded += node->Children.size();
    }
    EXPECT_EQ(padded, Limits::TotalPadding);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("exceeds the data")));
}

TEST_F(Records, MarkedAsStructsAreTheirMembersAlone) {
    const auto point = Parse<Point>("1,2");
    ExpectStoredAs(point, "01 00 02 00");
    EXPECT_EQ(ToEditString(point), "1,2");
    // The second member has only one of its two bytes and becomes 0; the partial byte is not used.
    EXPECT_EQ(ToViewString(Read<Point>("07 00 01")), "7,0");
    EXPECT_THROW(Parse<Point>("1"), OutOfRangeError);

    EXPECT_EQ(FailureOf([] { ToBytes(Holder<OptionalText, true, StructRecord>()); }),
              "Property Held is required and must have a value.");
    // A struct has no mask to show that a member is absent, so members that are not required are
    // refused.
    EXPECT_THAT(FailureOf([] { ToBytes(Holder<bool, false, StructRecord>()); }),
                HasSubstr("Struct property Held must be required and must have a value."));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
}

TEST_F(Records, CompareAndHashByTheirMembers) {
    const AnyValue lure = AnyValue::From(Lure::Of("a", 1));
    const AnyValue same = AnyValue::From(Lure::Of("a", 1));
    EXPECT_TRUE(IBaseDTOExt::IBaseDTOEquals(lure, same) && IBaseDTOExt::IBaseDTOEquals({}, {}));
    EXPECT_EQ(IBaseDTOExt::IBaseDTOGetHashCode(lure), IBaseDTOExt::IBaseDTOGetHashCode(same));
    for (const AnyValue& other : {AnyValue::From(Lure::Of("a", 2)), AnyValue::From(Point()), AnyValue()}) {
        EXPECT_FALSE(IBaseDTOExt::IBaseDTOEquals(lure, other));
    }

    const auto save = Save::Played();
    // The changed lure sits behind a pointer inside a dictionary, so the comparison must go by
    // content at every level.
    save->Lures.At("Lure3")->Count = 4;
    EXPECT_TRUE(Changed(save, Save::Played()));

    BaseLibrary::Declare<Lure>();
    // A failure while building the text gives "{}" and a logged error instead of an exception.
    EXPECT_EQ(IBaseDTOExt::IBaseDTOToString(lure), "{}");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Exception ToViewString('Lure').\r\n")));
}

class TypedValues : public FormatTest {
protected:
    TypedValues() {
        // Types must be in a named assembly, because that name is written in front of the value.
        Assembly::Named("T").Add<Lure>();
        BaseLibrary::Declare<shared_ptr<Lure>, Point>();
    }

    static std::string Names(const char* assembly, const char* type) {
        return Hex(ToBytes(std::pair<std::string, std::string>(assembly, type)));
    }
};

TEST_F(TypedValues, CarryTheNameOfTheirRunTimeType) {
    const shared_ptr<IBaseDTO> lure = Lure::Of(std::nullopt, 2);
    // The value is held by its base type, so the names of its actual type come first and the
    // ordinary record follows.
    ExpectStoredAs(lure, Names("T", "Samples.Lure") + " 04 01 01 02");
    ExpectStoredAs(AnyValue::From(7), Names("Halvor.ByteParser", "Int32") + " 07 00 00 00");
    ExpectStoredAs(AnyValue(), "");
    EXPECT_TRUE(Changed(AnyValue::From(7), AnyValue::From(8)));
    EXPECT_THROW(ToBytes(AnyValue::From(Point())), InvalidOperationError) << "it is in no assembly";
}

TEST_F(TypedValues, OfARecordThatNothingHasStoredOrReadYetAreFoundByTheNameOfItsType) {
    using namespace Untouched;
    // Adding the types to an assembly must suffice. Declaring or storing one of them earlier would
    // make this test prove nothing.
    Assembly::Named("T").Add<Creel, Reel, Knot>();
    auto creel = New<Creel>();
    creel->Fish = 3;
    EXPECT_EQ(Hex(ToBytes(shared_ptr<IBaseDTO>(creel))), Names("T", "Untouched.Creel") + " 02 01 01 03");

    const auto reel =
        std::dynamic_pointer_cast<Reel>(Read<shared_ptr<IBaseDTO>>(Names("T", "Untouched.Reel") + " 02 01 01 05"));
    ASSERT_TRUE(reel);
    EXPECT_EQ(reel->Fish, 5);
    // The struct record has neither mask nor length, so 07 follows the names directly.
    EXPECT_EQ(Read<AnyValue>(Names("T", "Untouched.Knot") + " 07").As<Knot>().Turns, 7);
}

TEST_F(TypedValues, YieldOnlyAKnownTypeThatFits) {
    // Int32 is a known type but not a record, so the result is null with an error.
    EXPECT_FALSE(Read<shared_ptr<IBaseDTO>>(Names("Halvor.ByteParser", "Int32") + " 07 00 00 00"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("IInheritedDTODataType.ReadData exception: ")));

    EXPECT_FALSE(Read<shared_ptr<IBaseDTO>>(Names("T", "Gone") + " 04 01 01 02"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Cannot get type by typeFullName='Gone', assemblyName='T'.")));

    // Ties a former name to the present type, so old data still resolves. The text is type then
    // assembly, while the stored bytes have the assembly first.
    BaseLibrary::RegisterTypeName<shared_ptr<Lure>>("Old.Bait, Old");
    EXPECT_EQ(Read<AnyValue>(Names("Old", "Old.Bait") + " 04 01 01 02").As<Lure>().Count, 2);
}

}  // namespace
}  // namespace Halvor::ByteParser::DataTypes
