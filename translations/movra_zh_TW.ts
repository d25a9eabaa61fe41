<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ActionBox</name>
    <message>
        <source>Moves</source>
        <translation>動作</translation>
    </message>
</context>
<context>
    <name>AddOneEmotion</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Title </source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Please input</source>
        <translation>請輸入</translation>
    </message>
    <message>
        <source>Please enter the title </source>
        <translation>請輸入標題</translation>
    </message>
</context>
<context>
    <name>AddOneTalk</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
</context>
<context>
    <name>BindRobot</name>
    <message>
        <source>Linking...</source>
        <translation>正在綁定...</translation>
    </message>
    <message>
        <source>Link a robot</source>
        <translation>綁定機器人</translation>
    </message>
    <message>
        <source>Please check the company name or the network condition for the robot</source>
        <translation>請檢查公司名稱或機器人的網路狀況</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Please enter...</source>
        <translation>請輸入...</translation>
    </message>
    <message>
        <source>PW</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>No more than 30 characters</source>
        <translation>不超過30個字元</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CameraCtrlButton</name>
    <message>
        <source>Turn off the CCTV</source>
        <translation>關閉監控</translation>
    </message>
    <message>
        <source>Turn on the CCTV</source>
        <translation>開啟監控</translation>
    </message>
</context>
<context>
    <name>Company</name>
    <message>
        <source>Edit the company name</source>
        <translation>編輯公司名稱</translation>
    </message>
    <message>
        <source>Enter a company name </source>
        <translation>輸入公司名稱</translation>
    </message>
</context>
<context>
    <name>CompanyComponent</name>
    <message>
        <source>No more than 30 characters</source>
        <translation>不超過30個字元</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>包含無效字元</translation>
    </message>
    <message>
        <source>Please enter the company name. Call the customer service if you forgot</source>
        <translation>請輸入公司名稱。如果忘記，請聯絡客服</translation>
    </message>
    <message>
        <source>Timeout! Please check the network connection.</source>
        <translation>逾時！請檢查網路連線。</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>正在驗證...</translation>
    </message>
    <message>
        <source>Connect to network</source>
        <translation>正在連線至網路</translation>
    </message>
    <message>
        <source>Enter company name please</source>
        <translation>請輸入公司名稱</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ContactUsPage</name>
    <message>
        <source>Contact Us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>After-sales Service(Mainland China)</source>
        <translation>售後服務（中國大陸）</translation>
    </message>
    <message>
        <source>Hotline:</source>
        <translation>服務專線：</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>電子郵件：</translation>
    </message>
    <message>
        <source>WeChat Official Account:</source>
        <translation>微信公眾號：</translation>
    </message>
    <message>
        <source>After-sales Service(Excluding Mainland China)</source>
        <translation>售後服務（中國大陸以外）</translation>
    </message>
</context>
<context>
    <name>EditOneEmotion</name>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
</context>
<context>
    <name>EditOneTalk</name>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Quick Chat </source>
        <translation>快捷對話</translation>
    </message>
    <message>
        <source>Emotions</source>
        <translation>情感</translation>
    </message>
</context>
<context>
    <name>EmotionDialog</name>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Please enter...</source>
        <translation>請輸入...</translation>
    </message>
    <message>
        <source>Please enter the title</source>
        <translation>請輸入標題</translation>
    </message>
    <message>
        <source>Please choose the moves ,emoji or enter the voice text</source>
        <translation>請選擇動作、表情或輸入語音文本</translation>
    </message>
    <message>
        <source>No more than 10 characters</source>
        <translation>不超過10個字元</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No more than 10 moves</source>
        <translation>不超過10個動作</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Speech Delay </source>
        <translation>語音延時</translation>
    </message>
    <message>
        <source>S (0-60S)</source>
        <translation>秒（0-60秒）</translation>
    </message>
    <message>
        <source>Speech Text</source>
        <translation>語音文本</translation>
    </message>
    <message>
        <source>No more than 100 characters </source>
        <translation>不超過100個字元</translation>
    </message>
    <message>
        <source>Notice: Title cannot be empty. Moves, emoji or text cannot leave all fields empty.</source>
        <translation>注意：標題不能為空。動作、表情和文本不能全部為空。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>EmotionInfo</name>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Emoji </source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Speech Delay </source>
        <translation>語音延時</translation>
    </message>
    <message>
        <source>Speech Text</source>
        <translation>語音文本</translation>
    </message>
</context>
<context>
    <name>EmotionPage</name>
    <message>
        <source>Customize</source>
        <translation>自定義</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Delete this emotional model?</source>
        <translation>刪除此情感模型？</translation>
    </message>
</context>
<context>
    <name>FaceBox</name>
    <message>
        <source>Emoji</source>
        <translation>表情</translation>
    </message>
</context>
<context>
    <name>InputMapBox</name>
    <message>
        <source>Edit the name </source>
        <translation>編輯名稱</translation>
    </message>
    <message>
        <source>Please name the map first. Map name cannot change later!</source>
        <translation>請先為地圖命名，地圖名稱之後不可更改！</translation>
    </message>
    <message>
        <source>Please enter the map name</source>
        <translation>請輸入地圖名稱</translation>
    </message>
    <message>
        <source>No more than 16 characters</source>
        <translation>不超過16個字符</translation>
    </message>
    <message>
        <source>Name cannot be changed in map 2.0</source>
        <translation>2.0地圖不可更改名稱</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>LocationNode</name>
    <message>
        <source>Go...</source>
        <translation>前往...</translation>
    </message>
</context>
<context>
    <name>MainNavBar</name>
    <message>
        <source>Robot</source>
        <translation>機器人</translation>
    </message>
    <message>
        <source>Function Settings</source>
        <translation>功能設定</translation>
    </message>
    <message>
        <source>Interation</source>
        <translation>互動</translation>
    </message>
    <message>
        <source>Users </source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Map </source>
        <translation>地圖</translation>
    </message>
    <message>
        <source>Center-control</source>
        <translation>中控</translation>
    </message>
    <message>
        <source>Exit the timer edit</source>
        <comment>Notice</comment>
        <translation>結束定時編輯</translation>
    </message>
    <message>
        <source>Save the current timer change</source>
        <translation>是否儲存目前的定時修改？</translation>
    </message>
    <message>
        <source>Center-control</source>
        <comment>Notice</comment>
        <translation>中控</translation>
    </message>
    <message>
        <source>Exit from the Center-control?</source>
        <translation>確定要結束中控嗎？</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>QVE Platform</source>
        <translation>QVE 平台</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>聯絡我們</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Voice(Female)</source>
        <translation>女聲</translation>
    </message>
    <message>
        <source>Voice(Male)</source>
        <translation>男聲</translation>
    </message>
    <message>
        <source>Voice(Sweet)</source>
        <translation>甜美女聲</translation>
    </message>
    <message>
        <source>Samantha</source>
        <translation>Samantha</translation>
    </message>
</context>
<context>
    <name>MapInfoBox</name>
    <message>
        <source>Map information </source>
        <translation>地圖信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>MapNode</name>
    <message>
        <source>Import</source>
        <translation>導入</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <source>Import map failed.</source>
        <translation>導入地圖失敗。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Export Map</source>
        <translation>導出地圖</translation>
    </message>
</context>
<context>
    <name>MapPage</name>
    <message>
        <source>touring route</source>
        <translation>導覽路線</translation>
    </message>
    <message>
        <source>Tour roadmap</source>
        <translation>導覽路線圖</translation>
    </message>
    <message>
        <source>The map name can&apos;t be empty</source>
        <translation>地圖名稱不能為空</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允許使用字符 %1。</translation>
    </message>
    <message>
        <source>The name has already existed </source>
        <translation>該名稱已存在</translation>
    </message>
    <message>
        <source>Failed. Missing the original map</source>
        <translation>失敗，缺少原始地圖</translation>
    </message>
    <message>
        <source>Failed. Missing the exported map</source>
        <translation>失敗，缺少導出的地圖</translation>
    </message>
    <message>
        <source>Failed.A same map already exist</source>
        <translation>失敗，已存在相同的地圖</translation>
    </message>
    <message>
        <source>Failed. Please check the map file </source>
        <translation>失敗，請檢查地圖文件</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>導入</translation>
    </message>
    <message>
        <source>Import map failed. Path %1 not exist.</source>
        <translation>導入地圖失敗，路徑 %1 不存在。</translation>
    </message>
    <message>
        <source>Export map successfully.</source>
        <translation>導出地圖成功。</translation>
    </message>
    <message>
        <source>Export Map</source>
        <translation>導出地圖</translation>
    </message>
    <message>
        <source>Export map failed. Failed to copy media files.</source>
        <translation>導出地圖失敗，複製媒體文件失敗。</translation>
    </message>
    <message>
        <source>Export map failed.Directory %1 has existed.</source>
        <translation>導出地圖失敗，目錄 %1 已存在。</translation>
    </message>
    <message>
        <source>Export failed, map configuration file missing</source>
        <translation>導出失敗，缺少地圖配置文件</translation>
    </message>
    <message>
        <source>Export failed, original picture missing</source>
        <translation>導出失敗，缺少原始圖片</translation>
    </message>
    <message>
        <source>Export failed, optimized picture missing</source>
        <translation>導出失敗，缺少優化後的圖片</translation>
    </message>
    <message>
        <source>Export failed, map file with interpreted missing </source>
        <translation>導出失敗，缺少解析後的地圖文件</translation>
    </message>
    <message>
        <source>Export failed, original map file missing</source>
        <translation>導出失敗，缺少原始地圖文件</translation>
    </message>
    <message>
        <source>Export map failed. Media files do not exist.</source>
        <translation>導出地圖失敗，媒體文件不存在。</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>正在導出...</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Please choose the map to be imported</source>
        <translation>請選擇要導入的地圖</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>No map. Import a map first </source>
        <translation>暫無地圖，請先導入地圖</translation>
    </message>
    <message>
        <source>Please choose the map to be imported </source>
        <translation>請選擇要導入的地圖</translation>
    </message>
</context>
<context>
    <name>MotionSettings</name>
    <message>
        <source>Motion settings</source>
        <comment>title</comment>
        <translation>運動設置</translation>
    </message>
    <message>
        <source>Enabling arms function</source>
        <translation>正在開啟手臂功能</translation>
    </message>
    <message>
        <source>Disabling arms function</source>
        <translation>正在關閉手臂功能</translation>
    </message>
    <message>
        <source>Enabling chassis movement</source>
        <translation>正在開啟底盤運動</translation>
    </message>
    <message>
        <source>Disabling chassis movement</source>
        <translation>正在關閉底盤運動</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失敗</translation>
    </message>
    <message>
        <source>Setting robot motion state timeout</source>
        <translation>設置機器人運動狀態逾時</translation>
    </message>
    <message>
        <source>Arm action</source>
        <translation>手臂動作</translation>
    </message>
    <message>
        <source>Closing instruction: robot&apos;s head and waist were enabled,&lt;br&gt;arms were disabled, dancing function was forbiddened</source>
        <translation>關閉說明：機器人頭部和腰部可用，&lt;br&gt;手臂被禁用，跳舞功能被禁止</translation>
    </message>
    <message>
        <source>Chassis movement</source>
        <translation>底盤運動</translation>
    </message>
    <message>
        <source>Closing instruction: robot&apos;s chassis was disabled,movement&lt;br&gt;navigation and visit functions were disabled</source>
        <translation>關閉說明：機器人底盤被禁用，移動、&lt;br&gt;導航和參觀功能被禁用</translation>
    </message>
</context>
<context>
    <name>MovraComboBox</name>
    <message>
        <source>Choose</source>
        <translation>請選擇</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>QuickTalkMenu</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置頂</translation>
    </message>
</context>
<context>
    <name>RbtOffline</name>
    <message>
        <source>Sorry ,the robot is controlled by another PC</source>
        <translation>抱歉，機器人正被其他電腦控制</translation>
    </message>
    <message>
        <source>Sorry,robot is upgrading.</source>
        <translation>抱歉，機器人正在升級。</translation>
    </message>
    <message>
        <source>Sorry,robot is at emergency stop</source>
        <translation>抱歉，機器人處於急停狀態</translation>
    </message>
    <message>
        <source>Sorry, E-skin is displayed on the robot</source>
        <translation>抱歉，機器人正在顯示電子皮膚</translation>
    </message>
    <message>
        <source>Sorry ,please re-link the robot </source>
        <translation>抱歉，請重新綁定機器人</translation>
    </message>
    <message>
        <source>Sorry ,the robot has gone offline</source>
        <translation>抱歉，機器人已離線</translation>
    </message>
</context>
<context>
    <name>RemoteNavPage</name>
    <message>
        <source>Failed to start navigation.</source>
        <translation>啟動導航失敗。</translation>
    </message>
    <message>
        <source>The navigation is successful</source>
        <translation>導航成功</translation>
    </message>
    <message>
        <source>Stop navigation successfully.</source>
        <translation>已停止導航。</translation>
    </message>
    <message>
        <source>There is an obstacle</source>
        <translation>前方有障礙物</translation>
    </message>
    <message>
        <source>Navigation failed.Please get the robot location firstly.</source>
        <translation>導航失敗。請先獲取機器人位置。</translation>
    </message>
    <message>
        <source>The navigation failure, location cannot be reached</source>
        <translation>導航失敗，無法到達該位置</translation>
    </message>
    <message>
        <source>Navigation device conflict, please use navigation later</source>
        <translation>導航設備衝突，請稍後使用導航</translation>
    </message>
    <message>
        <source>Start navigation timeout</source>
        <translation>啟動導航逾時</translation>
    </message>
    <message>
        <source>Stop navigation failed.</source>
        <translation>停止導航失敗。</translation>
    </message>
    <message>
        <source>Stop navigation timeout</source>
        <translation>停止導航逾時</translation>
    </message>
    <message>
        <source>Load map timeout</source>
        <translation>載入地圖逾時</translation>
    </message>
    <message>
        <source>Request robot location timeout</source>
        <translation>請求機器人位置逾時</translation>
    </message>
    <message>
        <source>The robot has gone offline</source>
        <translation>機器人已離線</translation>
    </message>
    <message>
        <source>Robot Location</source>
        <translation>機器人位置</translation>
    </message>
    <message>
        <source>No map available.</source>
        <translation>沒有可用的地圖。</translation>
    </message>
    <message>
        <source>No robot location information. Please get location on the robot end first</source>
        <translation>沒有機器人位置資訊。請先在機器人端獲取位置</translation>
    </message>
    <message>
        <source>navigating to %1 ...</source>
        <translation>正在導航到%1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>米</translation>
    </message>
</context>
<context>
    <name>RobotCtrl</name>
    <message>
        <source>Current: %1%, Used: %2 h %3 min, Estimated: %4 h %5 min</source>
        <translation>目前電量：%1%，已使用：%2小時%3分鐘，預計可用：%4小時%5分鐘</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Voice(Female)</source>
        <translation>女聲</translation>
    </message>
    <message>
        <source>Voice(Male)</source>
        <translation>男聲</translation>
    </message>
    <message>
        <source>Samantha</source>
        <translation>Samantha</translation>
    </message>
    <message>
        <source>Voice(Sweet)</source>
        <translation>甜美女聲</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The robot is occupied </source>
        <translation>機器人已被占用</translation>
    </message>
    <message>
        <source>Connection parameters error </source>
        <translation>連線參數錯誤</translation>
    </message>
    <message>
        <source>No robot. Please link a robot first</source>
        <translation>沒有機器人，請先綁定機器人</translation>
    </message>
    <message>
        <source>Failed. There was a robot internal error</source>
        <translation>失敗，機器人內部發生錯誤</translation>
    </message>
    <message>
        <source>Failed. Company name mismatch</source>
        <translation>失敗，公司名稱不符</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Disconnection parameters error </source>
        <translation>中斷連線參數錯誤</translation>
    </message>
    <message>
        <source>Searching for the charge dock</source>
        <translation>正在尋找充電座</translation>
    </message>
    <message>
        <source>Getting on the charge dock</source>
        <translation>正在對接充電座</translation>
    </message>
    <message>
        <source>Start charging. The robot has powered off automatically </source>
        <translation>開始充電，機器人已自動關機</translation>
    </message>
    <message>
        <source>Unable to dock to charge pile </source>
        <translation>無法對接充電座</translation>
    </message>
    <message>
        <source>No charge dock location</source>
        <translation>沒有充電座位置</translation>
    </message>
    <message>
        <source>Unable to find the charge dock </source>
        <translation>找不到充電座</translation>
    </message>
    <message>
        <source>Unable to dock to the charge dock </source>
        <translation>無法停靠到充電座</translation>
    </message>
    <message>
        <source>Robot is already charging</source>
        <translation>機器人已在充電中</translation>
    </message>
    <message>
        <source>Robot not linked yet</source>
        <translation>機器人尚未綁定</translation>
    </message>
    <message>
        <source>Failed to lock the robot.</source>
        <translation>鎖定機器人失敗。</translation>
    </message>
    <message>
        <source>Illegal Data</source>
        <translation>資料無效</translation>
    </message>
</context>
<context>
    <name>RobotList</name>
    <message>
        <source>No robot</source>
        <translation>尚無機器人</translation>
    </message>
    <message>
        <source>Link a robot now!</source>
        <translation>立即綁定機器人！</translation>
    </message>
    <message>
        <source>Link a robot</source>
        <translation>綁定機器人</translation>
    </message>
    <message>
        <source>Delete robot</source>
        <translation>刪除機器人</translation>
    </message>
</context>
<context>
    <name>RobotNode</name>
    <message>
        <source>Current location</source>
        <translation>當前位置</translation>
    </message>
</context>
<context>
    <name>RobotPage</name>
    <message>
        <source>occupied</source>
        <translation>已占用</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>upgrading</source>
        <translation>升級中</translation>
    </message>
    <message>
        <source>emergency stop</source>
        <translation>緊急停止</translation>
    </message>
    <message>
        <source>E-skin</source>
        <translation>電子皮膚</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Please enter the serial number</source>
        <translation>請輸入序號</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Invalid serial number </source>
        <translation>序號無效</translation>
    </message>
    <message>
        <source>Unmatched company name</source>
        <translation>公司名稱不符</translation>
    </message>
    <message>
        <source>Unmatched password </source>
        <translation>密碼不符</translation>
    </message>
    <message>
        <source>Internal robot error </source>
        <translation>機器人內部錯誤</translation>
    </message>
    <message>
        <source>Please connect to network first</source>
        <translation>請先連上網路</translation>
    </message>
    <message>
        <source>Delete robot</source>
        <translation>刪除機器人</translation>
    </message>
    <message>
        <source>The robot is under control. Please exit control first.</source>
        <translation>機器人正在控制中，請先結束控制。</translation>
    </message>
    <message>
        <source>Confirm to deletion of robot %1?</source>
        <translation>確定要刪除機器人 %1 嗎？</translation>
    </message>
    <message>
        <source>Delete the robot successfully.</source>
        <translation>機器人已刪除。</translation>
    </message>
</context>
<context>
    <name>RobotPageCtrl</name>
    <message>
        <source>Disconnecting</source>
        <translation>正在中斷連線</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在連線</translation>
    </message>
    <message>
        <source>Motion settings</source>
        <comment>title</comment>
        <translation>運動設定</translation>
    </message>
    <message>
        <source>Getting robot&apos;s motion settings failed</source>
        <translation>取得機器人運動設定失敗</translation>
    </message>
    <message>
        <source>Charging was cancelled</source>
        <translation>已取消充電</translation>
    </message>
    <message>
        <source>Cancel Charging failed</source>
        <translation>取消充電失敗</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>title</comment>
        <translation>目前位置</translation>
    </message>
    <message>
        <source>The robot has powered off</source>
        <translation>機器人已關機</translation>
    </message>
    <message>
        <source>The robot was unable to power off </source>
        <translation>機器人無法關機</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Voice(Female)</source>
        <translation>女聲</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Connection timed out </source>
        <translation>連線逾時</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Disconnection timed out</source>
        <translation>中斷連線逾時</translation>
    </message>
    <message>
        <source>Getting robot&apos;s motion settings timeout</source>
        <translation>取得機器人運動設定逾時</translation>
    </message>
    <message>
        <source>Request for robot location timeout.</source>
        <translation>取得機器人位置逾時。</translation>
    </message>
    <message>
        <source>Switching robot language timeout</source>
        <translation>切換機器人語言逾時</translation>
    </message>
    <message>
        <source>Power off timed out</source>
        <translation>關機逾時</translation>
    </message>
    <message>
        <source>Movra the Robot </source>
        <translation>Movra 機器人</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>遠端控制</translation>
    </message>
    <message>
        <source>Custom Service</source>
        <translation>客服</translation>
    </message>
    <message>
        <source>Oops ,no available camera detected.</source>
        <translation>抱歉，未偵測到可用的攝影機。</translation>
    </message>
    <message>
        <source>Robot Location</source>
        <translation>機器人位置</translation>
    </message>
    <message>
        <source>Chassis motion closed&lt;br&gt;this function was forbidden</source>
        <translation>底盤運動已關閉&lt;br&gt;此功能無法使用</translation>
    </message>
    <message>
        <source>getting location...</source>
        <translation>正在取得位置...</translation>
    </message>
    <message>
        <source>Motion settings</source>
        <translation>運動設定</translation>
    </message>
    <message>
        <source>Remote Charge</source>
        <translation>遠端充電</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Setting language...</source>
        <translation>正在設定語言...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm charging</source>
        <translation>確認充電</translation>
    </message>
    <message>
        <source>The robot will power off during charging. Do you really want to let the robot go charging?</source>
        <translation>機器人充電時會關機。確定要讓機器人去充電嗎？</translation>
    </message>
    <message>
        <source>Searching for the charge dock</source>
        <translation>正在尋找充電座</translation>
    </message>
    <message>
        <source>Shut down the robot?</source>
        <translation>確定要將機器人關機嗎？</translation>
    </message>
    <message>
        <source>Powering off</source>
        <translation>正在關機</translation>
    </message>
</context>
<context>
    <name>RobotPageOffline</name>
    <message>
        <source>Sorry,please re-link the robot </source>
        <translation>抱歉，請重新綁定機器人</translation>
    </message>
    <message>
        <source>Sorry,the robot has gone offline</source>
        <translation>抱歉，機器人已離線</translation>
    </message>
</context>
<context>
    <name>RobotStatus</name>
    <message>
        <source>Robot is upgrading, quit the remote connection</source>
        <translation>機器人正在升級，已結束遠端連線</translation>
    </message>
    <message>
        <source>Robot is at emergency stop, quit the remote connection.</source>
        <translation>機器人已緊急停止，已結束遠端連線。</translation>
    </message>
    <message>
        <source>The chassis at emergency stop, quit the remote connection</source>
        <translation>底盤已緊急停止，已結束遠端連線</translation>
    </message>
    <message>
        <source>E-skin is displayed on the robot</source>
        <translation>機器人正在顯示電子皮膚</translation>
    </message>
    <message>
        <source>Robot is upgrading, remote connection is disabled.</source>
        <translation>機器人正在升級，無法遠端連線。</translation>
    </message>
    <message>
        <source>Robot is at emergency stop, remote connection is disabled.</source>
        <translation>機器人已緊急停止，無法遠端連線。</translation>
    </message>
    <message>
        <source>The chassis at emergency stop, remote connection is disabled</source>
        <translation>底盤已緊急停止，無法遠端連線</translation>
    </message>
    <message>
        <source>The robot is connected by another PC</source>
        <translation>機器人已由其他電腦連線</translation>
    </message>
    <message>
        <source>The robot is in a video chat</source>
        <translation>機器人正在視訊通話</translation>
    </message>
    <message>
        <source>Start-up setting is processing on the robot </source>
        <translation>機器人正在進行開機設定</translation>
    </message>
    <message>
        <source>The robot is execting welcome scheme</source>
        <translation>機器人正在執行迎賓方案</translation>
    </message>
    <message>
        <source>The robot is playing ads</source>
        <translation>機器人正在播放廣告</translation>
    </message>
    <message>
        <source>The robot is cruising</source>
        <translation>機器人正在巡航</translation>
    </message>
    <message>
        <source>The robot is chatting</source>
        <translation>機器人正在聊天</translation>
    </message>
    <message>
        <source>The robot is playing video</source>
        <translation>機器人正在播放影片</translation>
    </message>
    <message>
        <source>The robot is playing music</source>
        <translation>機器人正在播放音樂</translation>
    </message>
    <message>
        <source>The robot is doing self-introduction</source>
        <translation>機器人正在自我介紹</translation>
    </message>
    <message>
        <source>Ficial recognition is executing on the robot</source>
        <translation>機器人正在進行人臉辨識</translation>
    </message>
    <message>
        <source>The robot is dancing</source>
        <translation>機器人正在跳舞</translation>
    </message>
    <message>
        <source>The robot is locating</source>
        <translation>機器人正在定位</translation>
    </message>
    <message>
        <source>The robot is moving</source>
        <translation>機器人正在移動</translation>
    </message>
    <message>
        <source>The robot is charging</source>
        <translation>機器人正在充電</translation>
    </message>
    <message>
        <source>The robot is visiting the area</source>
        <translation>機器人正在導覽</translation>
    </message>
    <message>
        <source>Logged out for unknown reason.(Please check your network.)</source>
        <translation>因不明原因已登出。（請檢查網路。）</translation>
    </message>
    <message>
        <source>User logout</source>
        <translation>使用者已登出</translation>
    </message>
    <message>
        <source>Network problem</source>
        <translation>網路問題</translation>
    </message>
    <message>
        <source>This account has logged in throughh another device</source>
        <translation>此帳號已在其他裝置上登入</translation>
    </message>
    <message>
        <source>Signaling Key out of date</source>
        <translation>信令金鑰已過期</translation>
    </message>
    <message>
        <source>Repeated exit</source>
        <translation>重複登出</translation>
    </message>
    <message>
        <source>Unknown reason</source>
        <translation>不明原因</translation>
    </message>
    <message>
        <source>Rejected by server</source>
        <translation>遭伺服器拒絕</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>login failed</source>
        <translation>登入失敗</translation>
    </message>
    <message>
        <source>Message send failed,unknown error</source>
        <translation>訊息傳送失敗，不明錯誤</translation>
    </message>
    <message>
        <source>Sending message timeout</source>
        <translation>訊息傳送逾時</translation>
    </message>
    <message>
        <source>Please check the enterprice account</source>
        <translation>請檢查企業帳號</translation>
    </message>
    <message>
        <source>Query channel user numbers timeout</source>
        <translation>查詢頻道使用者人數逾時</translation>
    </message>
    <message>
        <source>Logged out for unknown reason</source>
        <translation>因不明原因已登出</translation>
    </message>
    <message>
        <source>kicked out by the administrator</source>
        <translation>遭管理員強制登出</translation>
    </message>
    <message>
        <source>You have not login the enterprise account</source>
        <translation>尚未登入企業帳號</translation>
    </message>
    <message>
        <source>Get kicked out of the channel when you log out</source>
        <translation>登出時遭移出頻道</translation>
    </message>
    <message>
        <source>Logged out caused by network problem</source>
        <translation>因網路問題已登出</translation>
    </message>
    <message>
        <source>Call failed</source>
        <translation>呼叫失敗</translation>
    </message>
    <message>
        <source>Repeated call</source>
        <translation>重複呼叫</translation>
    </message>
    <message>
        <source>The receiver is offline</source>
        <translation>對方不在線上</translation>
    </message>
    <message>
        <source>Call timeout</source>
        <translation>呼叫逾時</translation>
    </message>
    <message>
        <source>Please login</source>
        <translation>請登入</translation>
    </message>
    <message>
        <source>Failed to call parameter</source>
        <translation>呼叫參數錯誤</translation>
    </message>
    <message>
        <source>Robot status %1</source>
        <translation>機器人狀態 %1</translation>
    </message>
    <message>
        <source>false
</source>
        <translation>失敗
</translation>
    </message>
    <message>
        <source>failed to send message
</source>
        <translation>訊息傳送失敗
</translation>
    </message>
    <message>
        <source>Reason:unknown</source>
        <translation>原因：不明</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
    </message>
</context>
<context>
    <name>SelectionBox</name>
    <message>
        <source>Apply  all</source>
        <translation>套用至全部</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SingleRobotBox</name>
    <message>
        <source>(occupied)</source>
        <translation>（已占用）</translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation>（離線）</translation>
    </message>
    <message>
        <source>(upgrading)</source>
        <translation>（升級中）</translation>
    </message>
    <message>
        <source>(emergency stop)</source>
        <translation>（緊急停止）</translation>
    </message>
    <message>
        <source>(E-skin)</source>
        <translation>（電子皮膚）</translation>
    </message>
    <message>
        <source>Select robot</source>
        <translation>選擇機器人</translation>
    </message>
    <message>
        <source>No robot is available</source>
        <translation>沒有可用的機器人</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SpeedBar</name>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
</context>
<context>
    <name>SwitchButton</name>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
</context>
<context>
    <name>TTSEditItem</name>
    <message>
        <source>Face</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Tts</source>
        <translation>播報內容</translation>
    </message>
    <message>
        <source>Please input</source>
        <translation>請輸入</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>動作</translation>
    </message>
</context>
<context>
    <name>TalkDialog</name>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Please enter ...</source>
        <translation>請輸入...</translation>
    </message>
    <message>
        <source>No more than 10 characters</source>
        <translation>不超過10個字元</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>The title can&apos;t be empty</source>
        <translation>標題不能為空</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty </source>
        <translation>內容不能為空</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TalkPage</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>%1 in total</source>
        <translation>共%1個</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置頂</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Delete this quick chat?</source>
        <translation>刪除此快捷對話？</translation>
    </message>
</context>
<context>
    <name>TimeSelectButton</name>
    <message>
        <source>Choose</source>
        <translation>請選擇</translation>
    </message>
</context>
<context>
    <name>TimerPicker</name>
    <message>
        <source>Hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UserContent</name>
    <message>
        <source>Loading users&apos; profile</source>
        <translation>正在載入用戶資料</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>No robot. Please link a robot first</source>
        <translation>沒有機器人，請先綁定機器人</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>正在儲存</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用戶</translation>
    </message>
    <message>
        <source>Unable to save the data</source>
        <translation>無法儲存資料</translation>
    </message>
    <message>
        <source>Please enter</source>
        <translation>請輸入</translation>
    </message>
    <message>
        <source>%1 in total</source>
        <translation>共%1個</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>已選%1個</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>No users</source>
        <translation>沒有用戶</translation>
    </message>
    <message>
        <source>Users </source>
        <translation>用戶</translation>
    </message>
    <message>
        <source>Timeout! Are you sure you want to re-load?</source>
        <translation>逾時！確定要重新載入嗎？</translation>
    </message>
</context>
<context>
    <name>UserEdit</name>
    <message>
        <source>No more than 100 characters </source>
        <translation>不超過100個字元</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>請輸入姓名</translation>
    </message>
    <message>
        <source>No more than 8 characters </source>
        <translation>不超過8個字元</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Please enter</source>
        <translation>請輸入</translation>
    </message>
    <message>
        <source>No more than 5 characters </source>
        <translation>不超過5個字元</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>保密</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>身份</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Please enter...</source>
        <translation>請輸入...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UserEmotions</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>You haven&apos;t created any customized emotional models </source>
        <translation>您還沒有創建任何自定義情感模型</translation>
    </message>
    <message>
        <source>Create Now !</source>
        <translation>立即創建！</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>Users profile</source>
        <translation>用戶資料</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>身份</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>備註</translation>
    </message>
</context>
<context>
    <name>UserPage</name>
    <message>
        <source>Super Admin</source>
        <translation>超級管理員</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>訪客</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>保密</translation>
    </message>
</context>
<context>
    <name>UserTile</name>
    <message>
        <source>Details</source>
        <translation>詳情</translation>
    </message>
    <message>
        <source>Edit the profile </source>
        <translation>編輯資料</translation>
    </message>
    <message>
        <source>Sync to robots </source>
        <translation>同步到機器人</translation>
    </message>
</context>
<context>
    <name>VoiceBar</name>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>WarnBox</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>No web address is set for this page.</source>
        <translation>此頁面未設定網址。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Hello, $name$. Welcome to here!</source>
        <translation>你好，$name$。歡迎光臨！</translation>
    </message>
    <message>
        <source>Powering off</source>
        <translation>正在關機</translation>
    </message>
    <message>
        <source>Connect to network</source>
        <translation>正在連線至網路</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Failed to connect to network.</source>
        <translation>網路連線失敗。</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>Getting local Q&amp;A</source>
        <translation>正在取得本機問答</translation>
    </message>
    <message>
        <source>communacation timeout</source>
        <translation>通訊逾時</translation>
    </message>
    <message>
        <source>The network is not available, please check your network Settings.</source>
        <translation>網路無法使用，請檢查網路設定。</translation>
    </message>
</context>
<context>
    <name>movra</name>
    <message>
        <source>Control video operation </source>
        <translation>視訊通話操作</translation>
    </message>
    <message>
        <source>get robot status </source>
        <translation>取得機器人狀態</translation>
    </message>
    <message>
        <source>disconnect robot </source>
        <translation>中斷機器人連線</translation>
    </message>
    <message>
        <source>get video </source>
        <translation>取得視訊</translation>
    </message>
    <message>
        <source>Get the Bounded robot </source>
        <translation>綁定機器人</translation>
    </message>
    <message>
        <source>Get the unbound robot </source>
        <translation>解除綁定機器人</translation>
    </message>
    <message>
        <source>Get the connected robot </source>
        <translation>連線機器人</translation>
    </message>
    <message>
        <source>get dance list </source>
        <translation>取得舞蹈清單</translation>
    </message>
    <message>
        <source>Start dancing </source>
        <translation>開始跳舞</translation>
    </message>
    <message>
        <source>Stop dancing </source>
        <translation>停止跳舞</translation>
    </message>
    <message>
        <source>get music list</source>
        <translation>取得音樂清單</translation>
    </message>
    <message>
        <source>play music</source>
        <translation>播放音樂</translation>
    </message>
    <message>
        <source>Stop playing music </source>
        <translation>停止播放音樂</translation>
    </message>
    <message>
        <source>Pause </source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Restart playing music </source>
        <translation>繼續播放音樂</translation>
    </message>
    <message>
        <source>get video list </source>
        <translation>取得影片清單</translation>
    </message>
    <message>
        <source>play video </source>
        <translation>播放影片</translation>
    </message>
    <message>
        <source>Stop playing video </source>
        <translation>停止播放影片</translation>
    </message>
    <message>
        <source>Restart playing video</source>
        <translation>繼續播放影片</translation>
    </message>
    <message>
        <source>change volume </source>
        <translation>調整音量</translation>
    </message>
</context>
</TS>
