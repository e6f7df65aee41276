/*
 * Runs a root and a second node over the test network and checks that both end with the same cloud
 * settings, whichever of them made the change. The desk's changes go up to the root and take
 * effect at the desk when they are relayed back. CloudText turns a node's settings into one text
 * for comparison, and a node that joins at the end must load that same text.
 */
#include "EventNetworkTestSupport.h"
#include "common/CbasGeneralFiles.h"

namespace EventNetworkTest {
namespace {

using OrvikClient2::clsCloudPrmisnRequest;
using OrvikClient2::OrvikCloudOperationRoleModel;

// The cloud settings of a node as one text.
QString CloudText(const clsCloudData& cloud) {
  QStringList parts = {QString::number(cloud.ReleaseResultToPublicDate()),
                       QString::number(cloud.ReleaseCourseToPublicDate()), cloud.ReleaseLimitKey(),
                       cloud.ReleaseLimitLastKey(),
                       QString::number(static_cast<int>(cloud.OperationRoleModel()))};
  // The table counts from 1 up to and including Count, and each item is a list of requests.
  for (int i = 1; i <= cloud.RequestUserTable().Count(); ++i)
    for (const clsCloudPrmisnRequest& request : cloud.RequestUserTable().Item(i))
      parts << request.UserName + '/' + request.RoleCode + '/' + request.RoleName + '/' +
                   QString::number(request.AnswerValue);
  return parts.join('|');
}

class CloudDataNetworkTest : public EventNetworkFixture {};

TEST_F(CloudDataNetworkTest, EveryNodeHoldsTheSameCloudSettingsInTheRootsOrder) {
  EventNode root{"pc-main", "Main"};
  EventNode desk{"pc-desk1", "Entry"};
  root.OpenAsRoot();
  desk.ConnectTo(root);
  int deskRefreshes = 0;
  // Connected after ConnectTo, so the refresh of the desk's first load is not counted.
  QObject::connect(&desk.cloud, &clsCloudData::Refreshed, [&] { ++deskRefreshes; });

  desk.cloud.ChangeCloudResultRelease(-2, -1, "club 7");
  EXPECT_EQ(desk.cloud.ReleaseLimitKey(), "") << "the writer waits for the root's relay";
  // The token /ov2ec/ stands for a comma inside a field, so the user is read as "kim, lee", the
  // name the answer below has to give.
  root.cloudChannel.AddData("2026/05/17 14:00:00,REQUEST_PERMISSION,kim/ov2ec/ lee,EDIT,Editor");
  root.cloud.AnswerCloudPermissionRequest("kim, lee", "EDIT", 1);
  desk.cloud.ChangeCloudOperationRoleModel(OrvikCloudOperationRoleModel::ocormPermission);
  // Changes that reach the root together come down together, with one refresh.
  const QString expected = "-2|-1|club 7|club 7|2|kim, lee/EDIT/Editor/1";
  ASSERT_TRUE(WaitFor([&] { return CloudText(desk.cloud) == expected; }));
  // Leaves time for anything still on its way, so the comparisons below also notice a change that
  // arrives after the texts first matched.
  Settle(100);
  EXPECT_GT(deskRefreshes, 0);

  EXPECT_EQ(CloudText(root.cloud), expected);
  EXPECT_EQ(CloudText(desk.cloud), expected);
  const QStringList file =
      Common::CbasGeneral::ReadTextLines(root.folder.filePath("Cloud.dat")).value_or(QStringList());
  // Six is five records, two of them from ChangeCloudResultRelease, plus the empty text after the
  // last line break.
  EXPECT_EQ(file.size(), 6) << file.join('\n').toStdString();

  // A node that joins later loads the same state from the initial lines.
  EventNode late{"pc-late", "Screen"};
  late.ConnectTo(root);
  EXPECT_EQ(CloudText(late.cloud), expected);
}

}  // namespace
}  // namespace EventNetworkTest
