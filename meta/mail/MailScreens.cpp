#include "meta/mail/MailScreens.h"

#include "meta/mail/MailPopup.h"
#include "shell/ScreenOrder.h"
#include "shell/UIManager.h"

void BuildMailScreens(ScreenOrder& order) {
    MailPopup::BuildInto(order.ui(), order.canvas());
}
