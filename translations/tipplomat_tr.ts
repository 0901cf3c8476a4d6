<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>“%1” geçerli bir kayan noktalı sayı değil</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Geçersiz kayan nokta işlemi</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Kayan noktada sıfıra bölme</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Kayan nokta taşması</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Program simgesi</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>Tipplomat 2000, ne kadar çabuk sarhoş olabileceğinizi gösteren ücretsiz bir programdır.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Kilonuzu girin:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>İçme süresini girin:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>sarhoş</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>film kopması</translation>
    </message>
    <message>
        <source>death</source>
        <translation>ölüm</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Yeni test</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Şişenin alkol oranını girin:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Bu şişeden ne kadar içtiğinizi girin:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>litre</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Hesapla</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>&amp;Sonraki şişe</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Bilgi</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Kandaki alkol</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Girişi olmayan yol</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Hiçbir sorun olmadan dilediğiniz kadar araba kullanabilirsiniz. Ama unutmayın: bir kadeh daha içerseniz sizin de kanınızda fazla alkol olacak. Şimdiden %1&#xa0;promiliniz var.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Kanınızda araba kullanmak için zaten fazla alkol var. Ama hâlâ bisikletinize binip şehre gidebilir ve içmeye devam edebilirsiniz. Şimdiden %1&#xa0;promiliniz var.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Artık sarhoşsunuz: arabayı ve bisikleti oldukları yerde bırakın, eve yürüyerek gidin ya da ayık bir arkadaşınız sizi götürsün. %1&#xa0;promiliniz var.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Hey, bu kadar içtiğinizi bilemezsiniz, çünkü ne olduğunu artık hatırlamıyorsunuz. Filminiz kesin fena kopmuştur. %1&#xa0;promiliniz var.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Hey, bu alkolmetreyle oynamayın. Bu kadar içtiyseniz şu an ölmüş olmanız gerekirdi (“gerekirdi”ye dikkat). %1&#xa0;promiliniz var.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Bence düzenli içiyorsunuz ve bu işte epey antrenmanlısınız. Bu kadar sarhoş olmanın sağlıklı olmadığını biliyorsunuz, o yüzden yeniden içmeden önce birkaç gün ara verin. %1&#xa0;promiliniz var.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Yeniden dene</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>T&amp;ümü</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Y&amp;ardım</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>%1 promil</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>%1. şişe</translation>
    </message>
</context>
</TS>
