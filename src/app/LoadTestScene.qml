pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Shell
import Cardroom.Dialogs
import Cardroom.Extras

// The tournament test clients; `./run loadtest` starts here.
SceneCanvas {
    objectName: "LoadTest"

    MultiLanguageToScene { sceneName: "LoadTest" }
    TournaCtrlMain {
        id: main
        root: list.content
        userCount: count
        ctrlItemPref: Component { TestClientRow { width: list.cellWidth } }
    }

    Backdrop {}

    Item {
        anchors.fill: parent
        anchors.margins: Theme.padding

        WindowFrame { id: frame; title: "토너먼트 부하 테스트"; icon: "users"; closable: false }

        Grid {
            id: controls

            readonly property real cellWidth: (width + spacing) / columns - spacing

            x: Theme.padding
            y: frame.headerHeight + Theme.padding
            width: parent.width - 2 * x
            columns: Theme.portrait ? 2 : 4
            spacing: Theme.gap

            TextField {
                id: count
                objectName: "UserCount"
                width: controls.cellWidth
                icon: "users"
                placeholderText: "접속 인원"
                validator: RegularExpressionValidator { regularExpression: /\d{0,3}/ }
            }
            PrimaryButton {
                objectName: "ButtonConnect"
                width: controls.cellWidth
                sprite: "icons/play"
                text: "모두 접속"
                onClicked: main.PressAllConnect()
            }
            Button {
                objectName: "ButtonInfo"
                width: controls.cellWidth
                sprite: "icons/refresh"
                text: "회차 다시 읽기"
                onClicked: main.PressTournaInfo()
            }
            Button {
                objectName: "ButtonAllin"
                width: controls.cellWidth
                sprite: "icons/bolt"
                text: "올인 모드"
                onClicked: {
                    color = Theme.red;
                    main.PressAllin();
                }
            }
        }

        ScrollList {
            id: list
            objectName: "Clients"
            anchors { left: controls.left; right: parent.right; top: controls.bottom; bottom: parent.bottom }
            anchors { rightMargin: Theme.padding - 18; topMargin: Theme.padding; bottomMargin: Theme.padding }
            columns: Theme.portrait ? 1 : 2
            spacing: Theme.gap
        }
        EmptyNote { anchors.fill: list; visible: list.contentHeight === 0; icon: "users"; text: "접속한 테스트 계정이 없습니다" }
    }
}
