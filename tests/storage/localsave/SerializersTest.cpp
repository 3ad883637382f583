/*
 * Checks that saves and loads of one record keep their order, cope with damaged files and failing
 * disks, and give the expected bytes. The fixtures reach the serializer through one pointer,
 * `saves`, which the parameterized fixture or a test may swap for an encrypted one. A test can
 * hold several unfinished tasks at once; `StoredCoins` finishes the jobs and reads the record
 * back. To fail chosen disk operations, a test sets `disk->Fails` and resets `disk->Operations`,
 * since the numbers count on from the last reset.
 */
#include "core/extensions/general/ArrayExt.h"
#include "core/extensions/types/IBaseDTO.h"
#include "dataformat/DataMember.h"
#include "storage/localsave/EncryptedSerializer.h"
#include "storage/localsave/EncryptionUtility.h"
#include "storage/localsave/PlainSerializer.h"
#include "tests/storage/localsave/SaveFolderTest.h"
#include "tests/support/common/LogCapture.h"

namespace {

using namespace Halvor::LocalSave::Serialization;
using Halvor::ByteParser::DataMember;
namespace Cipher = Halvor::LocalSave::Util::EncryptionUtility;

struct Purse : Halvor::Types::Interfaces::IBaseDTO {
    // No test saves 10 coins, so reading 10 means that a new record came back instead of a stored
    // one.
    static constexpr int32_t StartingCoins = 10;

    int32_t Coins = StartingCoins;
    std::optional<std::string> Owner = "nobody";

    static void Describe(TypeTable<Purse>& type) {
        type.Implements<IBaseDTO>();
        type.Field("Coins", &Purse::Coins).With(DataMember{.Order = 0, .IsRequired = true});
        // Comes after the coins, so a file cut at the owner still holds them. It is required, so a
        // record without an owner cannot be encoded.
        type.Field("Owner", &Purse::Owner).With(DataMember{.Order = 1, .IsRequired = true});
    }
};

std::shared_ptr<Purse> PurseWith(int32_t coins) {
    auto purse = New<Purse>();
    purse->Coins = coins;
    return purse;
}

class Serializers : public SaveFolderTest {
protected:
    Task<> Save(int32_t coins) const { return saves->SerializeAsync(PurseWith(coins), "purse"); }
    Task<std::shared_ptr<Purse>> Load() const { return saves->DeserializeAsync<Purse>("purse"); }
    // Finishes the queued jobs on the way, so the results of tasks begun earlier can be read
    // afterwards.
    int32_t StoredCoins() { return Finish(Load())->Coins; }

    std::shared_ptr<ISerialization> saves = New<PlainSerializer>(files);
};

class BothSerializers : public Serializers, public testing::WithParamInterface<bool> {
protected:
    BothSerializers() {
        // Replaces the plain serializer that the base has already built.
        if (GetParam()) saves = New<EncryptedSerializer>(files, "password", "sea salt");
    }
};

INSTANTIATE_TEST_SUITE_P(, BothSerializers, testing::Bool(),
                         [](const auto& run) { return run.param ? "Encrypted" : "Plain"; });

TEST_P(BothSerializers, RunRequestsForOneFileInTheirOrder) {
    const auto missing = Load();
    const Task<> first = Save(1);
    const auto between = Load();
    const std::shared_ptr<Purse> purse = PurseWith(2);
    const Task<> second = saves->SerializeAsync(purse, "purse");
    // Changed after the call, so the 3 must not reach the file.
    purse->Coins = 3;

    EXPECT_EQ(StoredCoins(), 2) << "a save takes the record as it is at the call";
    EXPECT_EQ(missing.Result()->Coins, Purse::StartingCoins);
    EXPECT_EQ(between.Result()->Coins, 1);
    Finish(WhenAll({first, second}));
    // The first load found no file, which does not count as damage.
    EXPECT_FALSE(Exists(InSaves("purse.damaged")));
}

TEST_P(BothSerializers, RemovalAndWipeOutrankEarlierSavesButNotLaterOnes) {
    for (const bool wipe : {false, true}) {
        Finish(Save(1));
        const std::vector<Task<>> earlier{Save(2), Save(3)};
        if (wipe) {
            Halvor::LocalSave::Util::DirUtil::UnsafeClearAllSaves();
        } else {
            saves->RemoveFile("purse");
        }
        // Checked without finishing jobs first, so the file has to be gone as soon as the call
        // returns.
        EXPECT_FALSE(Exists(InSaves("purse")));
        const auto afterRemoval = Load();
        Save(4);

        EXPECT_EQ(StoredCoins(), 4) << wipe;
        EXPECT_EQ(afterRemoval.Result()->Coins, Purse::StartingCoins) << wipe;
        // An outranked save still counts as done: `Finish` would throw if one of them had failed.
        Finish(WhenAll(earlier));
    }
}

TEST_P(BothSerializers, KeepAnUnreadableFileWhenTheyReplaceIt) {
    for (const std::string damage : {"", "\x01", "\xFF\xFF\xFF\xFF\xFF\xFF\xFF"}) {
        folder.Write(InSaves("purse"), damage);
        // The saves are already waiting when the damage is found.
        const auto load = Load();
        Save(1);
        Save(2);
        EXPECT_EQ(StoredCoins(), 2);
        EXPECT_EQ(load.Result()->Coins, Purse::StartingCoins);
        EXPECT_TRUE(Exists(InSaves("purse.damaged")));
        // From the second round on a kept copy already exists, and the newer damage has to replace
        // it.
        EXPECT_EQ(Content("purse.damaged"), damage);
    }
}

TEST_F(Serializers, LeaveAFileThatTheDiskFailedToReadAsItIsUntilItIsRead) {
    // After the read, nothing else fails, or the copy, or the write, as a save that touched the disk would count them:
    // Duplicate, CreateFolders, Write.
    for (const int failing : {0, 2, 4}) {
        disk->Fails = [](int) { return false; };
        // 500, 502 or 504, so each round has an amount of its own.
        Finish(Save(500 + failing));
        const std::string good = Content("purse");

        const LogCapture log;
        disk->Operations = 0;
        // Operations count from 1, so a `failing` of 0 matches nothing and the read alone fails.
        disk->Fails = [failing](int number) { return number == 1 || number == failing; };
        EXPECT_EQ(StoredCoins(), Purse::StartingCoins);
        EXPECT_TRUE(saves->IsUnreadable("purse"));
        EXPECT_THROW(Finish(Save(1)), IoError) << failing;
        EXPECT_THROW(Finish(Save(2)), IoError) << failing;
        EXPECT_EQ(disk->Operations, 1) << "nothing but the read touched the disk";
        EXPECT_EQ(Content("purse"), good) << failing;
        EXPECT_FALSE(Exists(InSaves("purse.damaged"))) << failing;
        // One line covers the read and both refused saves. It has to be below error level, because
        // `log` fails the test for an error that is not taken.
        EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("could not be read"))) << failing;

        // The next read that succeeds lifts it.
        disk->Fails = [](int) { return false; };
        EXPECT_EQ(StoredCoins(), 500 + failing);
        EXPECT_FALSE(saves->IsUnreadable("purse"));
        Finish(Save(3));
        EXPECT_EQ(StoredCoins(), 3);
    }
}

TEST_F(Serializers, SaveOverAFileThatCouldNotBeReadOnceItIsGone) {
    Finish(Save(7));
    // Stays in force for the whole test: after each reset of the count to 0 the next operation
    // fails and later ones pass.
    disk->Fails = [](int number) { return number == 1; };
    disk->Operations = 0;
    EXPECT_EQ(StoredCoins(), Purse::StartingCoins);
    Halvor::LocalSave::Util::DirUtil::UnsafeClearAllSaves();
    EXPECT_FALSE(saves->IsUnreadable("purse")) << "the wipe took it";
    Finish(Save(8));
    EXPECT_EQ(StoredCoins(), 8);

    // Arms the failure again, this time to be lifted by `RemoveFile`.
    disk->Operations = 0;
    EXPECT_EQ(StoredCoins(), Purse::StartingCoins);
    saves->RemoveFile("purse");
    Finish(Save(9));
    EXPECT_EQ(StoredCoins(), 9);
}

TEST_F(Serializers, TryToKeepTheDamagedFileAtEachSaveUntilOneSucceeds) {
    folder.Write(InSaves("purse"), "\x01");
    const LogCapture log;
    EXPECT_EQ(StoredCoins(), Purse::StartingCoins);
    // The flag stands for a failed read; bytes that arrive but make no record do not set it.
    EXPECT_FALSE(saves->IsUnreadable("purse")) << "its bytes were read";

    // Neither a copy nor a write can succeed now, so a save must throw and leave the damaged bytes
    // for the next attempt.
    disk->Fails = [](int) { return true; };
    EXPECT_THROW(Finish(Save(1)), IoError);
    EXPECT_THROW(Finish(Save(2)), IoError);
    disk->Fails = [](int) { return false; };
    Finish(Save(3));
    EXPECT_EQ(Content("purse.damaged"), "\x01");
    EXPECT_EQ(StoredCoins(), 3);
    EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("without keeping it")));
}

TEST_F(Serializers, SaveWhenTheUnreadableFileCannotBeKept) {
    // The disk refuses the copy, or a folder stands where it would go.
    for (const bool folderInTheWay : {false, true}) {
        folder.Write(InSaves("purse"), "\x01");
        if (folderInTheWay) std::filesystem::create_directory(folder.Path() / InSaves("purse.damaged"));
        const LogCapture log;
        EXPECT_EQ(StoredCoins(), Purse::StartingCoins);

        disk->Operations = 0;
        // In the first round operation 1 after the reset, the copy, fails and the write goes
        // through. In the second no failure is injected, since the folder alone blocks the copy.
        disk->Fails = [=](int number) { return !folderInTheWay && number == 1; };
        Finish(Save(1));
        Finish(Save(2));
        EXPECT_EQ(StoredCoins(), 2) << folderInTheWay;
        EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr(InSaves("purse")))) << folderInTheWay;
    }
}

TEST_F(Serializers, StoreThePlainBytesAndKeepWhatLiesBeforeACut) {
    Finish(Save(77));
    const std::string whole = Content("purse");
    EXPECT_EQ(BytesOf(whole), Halvor::ByteParser::DataTypes::DataTypeExt::ToBytes(PurseWith(77)));

    // Cuts one byte ahead of the owner's text. The coins lie before the cut and are still read,
    // and the lost owner does not spoil the record.
    folder.Write(InSaves("purse"), whole.substr(0, whole.find("nobody") - 1));
    EXPECT_EQ(StoredCoins(), 77);
}

TEST_F(Serializers, FailTheTaskOfASaveThatCannotBeEncoded) {
    const std::shared_ptr<Purse> purse = PurseWith(1);
    purse->Owner.reset();
    // No job is finished here, so the failure must already show when the call returns.
    EXPECT_EQ(saves->SerializeAsync(purse, "purse").Status(), TaskStatus::Failed);
    // What fails here is the salt: "short" has five bytes, against the eight of "sea salt" in the
    // other tests.
    EXPECT_EQ(New<EncryptedSerializer>(files, "password", "short")->SerializeAsync(PurseWith(1)).Status(),
              TaskStatus::Failed);
    EXPECT_EQ(disk->Operations, 0);
}

TEST_F(Serializers, GiveANewRecordForAnotherPassword) {
    Finish(New<EncryptedSerializer>(files, "password", "sea salt")->SerializeAsync(PurseWith(1), "purse"));
    saves = New<EncryptedSerializer>(files, "guess", "sea salt");
    // Bytes decrypted with another password make no record, so the load gives the starting one
    // instead of throwing.
    EXPECT_EQ(StoredCoins(), Purse::StartingCoins);
}

// openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:password -kdfopt 'salt:sea salt' -kdfopt iter:256 PBKDF2
// printf TEXT | openssl enc -aes-256-cbc -K FIRST_32_BYTES -iv LAST_16_BYTES
TEST_F(Serializers, EncryptAsTheOpensslCommandDoes) {
    // Padding adds one to sixteen bytes, so an empty text gives one block of 16 bytes (32 hex
    // digits), and a text that just fills a block gives two (64 digits).
    const std::pair<const char*, const char*> cases[] = {
        {"", "80F9FCEBCCF41E44ADCBFC1CC0E809DB"},
        {"sixteen bytes ok", "0282CE61EAFF7F49CFBE61CFAAACEF80EB03EE7CBDDD79853122BD555E357BE0"}};
    for (const auto& [text, hex] : cases) {
        const Files::Bytes cipher =
            Cipher::AES_Encrypt(BytesOf(text), BytesOf("password"), BytesOf("sea salt")).Result();
        EXPECT_EQ(Halvor::Extensions::ArrayExt::Hex(cipher), hex);
        EXPECT_EQ(Cipher::AES_Decrypt(cipher, BytesOf("password"), BytesOf("sea salt")).Result(), BytesOf(text));
    }
}

}  // namespace
