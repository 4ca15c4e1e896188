// Smoke rows of the pet card views: one row for each way a caller makes them.
#include "QX_LayerShapeShow.h"
#include "QX_NodePetCard.h"
#include "QX_NodePetTeam.h"
#include "QX_NodeShowCard.h"
#include "RewardTables.h"
#include "SmokeTable.h"

using qxtest::RewardTables;

QX_SMOKE_WINDOW(QX_NodePetCard, "of a template at a quality", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    return QX_NodePetCard::create(static_cast<unsigned short>(1001), static_cast<unsigned short>(12));
});

QX_SMOKE_WINDOW(QX_NodePetCard, "of a template", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    return QX_NodePetCard::createWithType(1002);
});

QX_SMOKE_WINDOW(QX_NodePetCard, "of an owned pet", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    RewardTables::ownedPet(601, 1002, 20, 21);
    return QX_NodePetCard::create(static_cast<unsigned long long>(601));
});

QX_SMOKE_WINDOW(QX_NodePetCard, "with name and stars", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    QX_NodePetCard* card = QX_NodePetCard::createWithFirstType(1001);
    if (card) card->runAnimation();
    return card;
});

QX_SMOKE_WINDOW(QX_NodePetTeam, "of a record", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    QX_NodePetTeam* card = QX_NodePetTeam::create(RewardTables::ownedPet(602, 1001, 12, 3));
    if (card) card->setShowInfo(false);
    return card;
});

QX_SMOKE_WINDOW(QX_NodePetTeam, "of a pet id", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    RewardTables::ownedPet(603, 1002, 40, 10);
    QX_NodePetTeam* card = QX_NodePetTeam::create(static_cast<unsigned long long>(603));
    if (card) card->setShowInfo(true);
    return card;
});

QX_SMOKE_WINDOW(QX_NodeShowCard, "", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    return QX_NodeShowCard::create(RewardTables::ownedPet(604, 1001, 5, 0));
});

QX_SMOKE_WINDOW(QX_LayerShapeShow, "", [](smoke::Context&) -> kite::Node* {
    RewardTables::standard();
    QX_LayerShapeShow* popup = QX_LayerShapeShow::create();
    if (popup) popup->setTypeId(1002);
    return popup;
});
